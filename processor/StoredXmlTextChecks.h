#pragma once

#include <juce_core/juce_core.h>

// Scans of a stored document's text made before the framework's XML reader
// sees it, each in one pass. They look at the text as the reader would, but
// never need to parse it: each answers for every way the reader could take
// the text, erring towards refusal. Why each matters is told where
// parseStoredXmlDocument refuses on it.
namespace StoredXmlTextChecks
{
    // Counts the '<' not followed by '/' after a leading XML declaration:
    // every element opens with one, so this bounds both the number of
    // elements and their nesting. The declaration itself is no element, and
    // the plug-in writes one before every document it saves.
    bool mayOpenMoreElementsThan (const juce::String& text, int limit);

    // Counts the '=' after a leading XML declaration that a quote follows, or
    // a comment (the reader skips comments between the '=' and the value):
    // every attribute the reader makes has one.
    bool mayHoldMoreAttributesThan (const juce::String& text, int limit);

    bool holdsAProcessingInstruction (const juce::String& text);
    bool holdsMarkupInsideAnEntity (const juce::String& text);
    bool holdsAnEntityWithoutEnd (const juce::String& text);
    bool holdsAnUnterminatedComment (const juce::String& text);

    // Whether building the attribute values could cost the reader more than
    // a fixed multiple of the text's length.
    bool attributeValuesMayCostMoreThanTheirLength (const juce::String& text);
}
