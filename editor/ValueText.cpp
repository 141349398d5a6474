#include "editor/VellicorGUI.h"
#include "processor/ExponentDigits.h"

#include <cmath>

// The texts under the knobs and what a typed text means. Pure functions of
// their arguments.

namespace
{
    // An exponent the framework's reader cannot hold is read as the largest
    // one it can, with its sign: the value is an infinity or zero either way.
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

        const auto digits = ExponentDigits::skip (p);

        if (digits.count <= ExponentDigits::mostReadable)
            return text;

        return juce::String (text.getCharPointer(), digits.start)
             + juce::String::repeatedString ("9", ExponentDigits::mostReadable) + juce::String (p);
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
