#include "editor/VellicorGUI.h"

#include <cmath>

// The texts under the knobs and what a typed text means. Pure functions of
// their arguments.

namespace
{
    // The framework's number reader collects an exponent in an int, which
    // overflows from ten significant digits on. An exponent of more than
    // eight makes the value an infinity or zero anyway, so it is read as
    // the largest eight-digit one, with its sign.
    juce::String withExponentInReach (const juce::String& text)
    {
        auto p = text.getCharPointer().findEndOfWhitespace();

        if (*p == '+' || *p == '-')
            ++p;

        for (auto pointSeen = false;; ++p)
        {
            if (juce::CharacterFunctions::isDigit (*p))
                continue;

            if (*p == '.' && ! pointSeen)
            {
                pointSeen = true;
                continue;
            }

            break;
        }

        if (*p != 'e' && *p != 'E')
            return text;

        ++p;

        if (*p == '+' || *p == '-')
            ++p;

        while (*p == '0')
            ++p;

        const auto firstSignificantDigit = p;
        int digits = 0;

        while (juce::CharacterFunctions::isDigit (*p)) { ++p; ++digits; }

        if (digits <= 8)
            return text;

        return juce::String (text.getCharPointer(), firstSignificantDigit) + "99999999" + juce::String (p);
    }
}

juce::String VellicorGUI::formatDecibels (double value)
{
    // One decimal, fixed; a small negative value keeps its sign (-0.0 dB).
    auto text = juce::String (value, 1);

    if (value > 0.0)
        text = "+" + text;

    return text + " dB";
}

juce::String VellicorGUI::formatPercent (double value)
{
    // Up to six significant digits, no trailing zeros: 120%, 25.37%.
    return juce::String (value, 0) + "%";
}

juce::String VellicorGUI::parseValueText (juce::String text)
{
    // Case-sensitive: "3 db" keeps its "db", and the number reader then stops
    // at the "d".
    text = text.upToFirstOccurrenceOf ("dB", false, false);
    text = text.upToFirstOccurrenceOf ("%", false, false);
    return text.removeCharacters (" \t");
}

std::optional<double> VellicorGUI::typedValue (const juce::String& text, double minimum, double maximum)
{
    const auto parsed = parseValueText (text);

    if (parsed.isEmpty())
        return std::nullopt;

    // The framework's reader gives 0 for a text without a number and reads
    // "inf" and "nan" too. An infinity clamps like any other value, but
    // not-a-number would pass the clamp and reach the parameter, so it is
    // refused like an empty text.
    const auto value = withExponentInReach (parsed).getDoubleValue();

    if (std::isnan (value))
        return std::nullopt;

    return juce::jlimit (minimum, maximum, value);
}
