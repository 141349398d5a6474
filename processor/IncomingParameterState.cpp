#include "processor/IncomingParameterState.h"
#include "processor/ExponentDigits.h"
#include "processor/ParameterIds.h"

#include <cmath>

namespace
{
    const juce::Identifier idProperty ("id");
    const juce::Identifier valueProperty ("value");
    const juce::Identifier parameterType ("PARAM");

    // Decimal number text: sign, digits with at most one point, optional
    // exponent of at most eight significant digits. Anything else (words,
    // hex, blanks inside) is not a value, although the framework's lenient
    // parse would read some of it as one.
    bool isDecimalNumberText (const juce::String& text)
    {
        auto p = text.getCharPointer();

        if (*p == '+' || *p == '-')
            ++p;

        int digits = 0;

        while (juce::CharacterFunctions::isDigit (*p)) { ++p; ++digits; }

        if (*p == '.')
        {
            ++p;
            while (juce::CharacterFunctions::isDigit (*p)) { ++p; ++digits; }
        }

        if (digits == 0)
            return false;

        if (*p == 'e' || *p == 'E')
        {
            ++p;

            if (*p == '+' || *p == '-')
                ++p;

            if (! juce::CharacterFunctions::isDigit (*p))
                return false;

            if (ExponentDigits::skip (p).count > ExponentDigits::mostReadable)
                return false;
        }

        return p.isEmpty();
    }

    std::optional<float> finiteAsFloat (double value)
    {
        const auto asFloat = static_cast<float> (value);

        if (! std::isfinite (value) || ! std::isfinite (asFloat))
            return std::nullopt;

        return asFloat;
    }
}

std::optional<float> readStoredParameterValue (const juce::var& stored)
{
    if (stored.isString())
    {
        const auto text = stored.toString().trim();

        if (! isDecimalNumberText (text))
            return std::nullopt;

        return finiteAsFloat (text.getDoubleValue());
    }

    if (stored.isInt() || stored.isInt64() || stored.isDouble() || stored.isBool())
        return finiteAsFloat (static_cast<double> (stored));

    return std::nullopt;
}

void keepCurrentValuesWhereIncomingStateHasNone (juce::ValueTree& incoming,
                                                 const juce::AudioProcessorValueTreeState& live)
{
    juce::StringArray parameterIds;

    for (auto* id : ParameterIds::inHostOrder)
        parameterIds.add (id);

    juce::StringArray idsWithChild;

    // The framework takes a parameter's value from every child carrying its
    // id, whatever the child's type, so every such child is looked at.
    for (auto child : incoming)
    {
        const auto id = child.getProperty (idProperty).toString();

        if (! parameterIds.contains (id))
            continue;

        idsWithChild.addIfNotAlreadyThere (id);

        if (child.hasProperty (valueProperty) && ! readStoredParameterValue (child.getProperty (valueProperty)))
            if (const auto* current = live.getRawParameterValue (id))
                child.setProperty (valueProperty, current->load(), nullptr);
    }

    juce::StringArray missing;

    for (const auto& id : parameterIds)
        if (! idsWithChild.contains (id))
            missing.add (id);

    missing.sort (false);

    // Without a child the framework would give the parameter its default.
    for (const auto& id : missing)
        if (const auto* current = live.getRawParameterValue (id))
            incoming.appendChild (juce::ValueTree (parameterType, { { idProperty, id },
                                                                    { valueProperty, current->load() } }),
                                  nullptr);
}
