#pragma once

#include <juce_core/juce_core.h>

#include <ostream>

// Lets GoogleTest show a StringArray as its quoted items when a check fails.
namespace juce
{
    inline void PrintTo (const StringArray& array, std::ostream* os)
    {
        *os << '{';

        for (int i = 0; i < array.size(); ++i)
            *os << (i > 0 ? ", " : "") << '"' << array[i] << '"';

        *os << '}';
    }
}
