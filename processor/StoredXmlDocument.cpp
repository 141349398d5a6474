#include "processor/StoredXmlDocument.h"

#include <juce_data_structures/juce_data_structures.h>

#include <set>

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

    // Checked on the value tree the document becomes, whose properties can be
    // visited by index in constant time; the nesting is already bounded.
    bool repeatsAPropertyName (const juce::ValueTree& tree)
    {
        std::set<juce::String> names;

        for (int i = 0; i < tree.getNumProperties(); ++i)
            if (! names.insert (tree.getPropertyName (i).toString()).second)
                return true;

        for (const auto& child : tree)
            if (repeatsAPropertyName (child))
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

    auto root = juce::parseXML (text);

    if (root != nullptr && repeatsAPropertyName (juce::ValueTree::fromXml (*root)))
        return nullptr;

    return root;
}
