#pragma once

#include <juce_core/juce_core.h>

// The framework's number reader (juce::String::getDoubleValue) collects an
// exponent's digits in an int, which overflows from ten significant digits
// on. An exponent of more than eight significant digits makes any value an
// infinity or zero already, so number texts are held to eight.
namespace ExponentDigits
{
    inline constexpr int mostReadable = 8;

    struct Significant
    {
        juce::String::CharPointerType start;
        int count = 0;
    };

    // From p at an exponent's digits (past the 'e' and its sign): skips the
    // leading zeros and then the significant digits, leaving p after them.
    inline Significant skip (juce::String::CharPointerType& p)
    {
        while (*p == '0')
            ++p;

        Significant digits { p, 0 };

        while (juce::CharacterFunctions::isDigit (*p))
        {
            ++p;
            ++digits.count;
        }

        return digits;
    }
}
