#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <optional>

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
    // it is allowed for the text's length (StoredDocumentLimits). Charged
    // value by value where the text holds only elements, attributes and
    // whitespace, else back to the earliest quote.
    bool attributeValuesMayCostMoreThanTheirLength (const juce::String& text);

    // The bytes the reader copies building the attribute values, at most: in
    // a document of elements, attributes and whitespace alone, each entity
    // charged the distance back to its own value's opening quote; nothing
    // for any other text.
    std::optional<std::int64_t> valueCopyingFollowingTheMarkup (const juce::String& text);

    // The same for any text, where no value's start is known: each '&'
    // charged the distance back to the earliest quote that can have opened
    // the value it may be in. Never less than the charge above.
    std::int64_t valueCopyingBackToTheEarliestQuote (const juce::String& text);
}
