#include "processor/StoredXmlDocument.h"

namespace
{
    // Every element opens with '<' not followed by '/', so this count bounds
    // both the number of elements and how deeply they can nest, whatever the
    // rest of the text holds.
    bool mayOpenMoreElementsThan (const juce::String& text, int limit)
    {
        int opened = 0;

        for (auto p = text.getCharPointer(); ! p.isEmpty(); ++p)
            if (*p == '<' && p[1] != '/' && ++opened > limit)
                return true;

        return false;
    }
}

std::unique_ptr<juce::XmlElement> parseStoredXmlDocument (const juce::String& text)
{
    if (! text.trimEnd().endsWithChar ('>'))
        return nullptr;

    if (mayOpenMoreElementsThan (text, StoredXmlDocument::maximumElements))
        return nullptr;

    return juce::parseXML (text);
}
