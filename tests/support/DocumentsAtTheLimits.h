#pragma once

#include "processor/ParameterIds.h"
#include "processor/StoredDocumentLimits.h"

#include <juce_core/juce_core.h>

// Stored states at the limits on what the plug-in reads, in the forms the
// fuzzers found: each is accepted as it stands, but its save holds more than
// the document did (the XML declaration, the parameters it lacks, the current
// preset's three attributes on its root).
namespace DocumentsAtTheLimits
{
    // Every parameter but the one named, with values away from the defaults.
    inline juce::String parameters (const char* leftOut = "")
    {
        juce::String text;
        int value = 0;

        for (auto* id : ParameterIds::inHostOrder)
            if (juce::String (id) != leftOut)
                text << "<PARAM id=\"" << id << "\" value=\"" << (++value % 2) << "\"/>";

        return text;
    }

    inline juce::String withRootAttributes (const juce::String& rootAttributes, const juce::String& children)
    {
        return "<PARAMETERS" + rootAttributes + ">" + children + "</PARAMETERS>";
    }

    // The root and the parameters given, filled up with empty elements to the
    // limit on elements, with no declaration.
    inline juce::String fullOfElements (const juce::String& params)
    {
        const auto filling = StoredDocumentLimits::maximumElements - 1 - params.retainCharacters ("<").length();
        return withRootAttributes (" uiCurrentPresetName=\"Full\"", params + juce::String::repeatedString ("<x/>", filling));
    }

    // Every parameter, and the root filled up with attributes to the limit on
    // attributes, with none of the current preset's three among them.
    inline juce::String fullOfAttributes()
    {
        const auto params = parameters();
        const auto filling = StoredDocumentLimits::maximumAttributes - 2 * (int) ParameterIds::inHostOrder.size();

        juce::String attributes;

        for (int i = 0; i < filling; ++i)
            attributes << " a" << i << "=\"1\"";

        return withRootAttributes (attributes, params);
    }
}
