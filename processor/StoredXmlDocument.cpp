#include "processor/StoredXmlDocument.h"

#include <juce_data_structures/juce_data_structures.h>

#include <cstring>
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

    // The parser skips a processing instruction ("<?...?>") between elements,
    // but one that text follows inside an element sends it round the same
    // characters for ever. Stored state holds none but the XML declaration
    // at its start, so any other is refused.
    bool holdsAProcessingInstruction (const juce::String& text)
    {
        auto rest = text.trimStart();

        if (rest.startsWith ("<?xml"))
        {
            const auto declarationEnd = rest.indexOf ("?>");

            // An unterminated declaration is the parser's to refuse.
            if (declarationEnd < 0)
                return false;

            rest = rest.substring (declarationEnd + 2);
        }

        return rest.contains ("<?");
    }

    // With document types refused, every entity but the five predefined and
    // the character references is one the parser does not know, and it
    // stands for its own name. In text, a name that starts with '<' is
    // parsed again as markup, from a copy of just that name. None of the
    // checks made here hold for the copy: it need not end with '>', so a
    // character reference cut short at its end ("&<a>&#x;") sends the parser
    // one character past it. The name starts with '<' only where '<' follows
    // the '&' at once, which well-formed XML allows inside a comment or a
    // CDATA section alone; the plug-in writes neither, and escapes every '&'
    // and '<' it writes elsewhere.
    bool holdsMarkupInsideAnEntity (const juce::String& text)
    {
        return text.contains ("&<");
    }

    // Checked on the value tree the document becomes, whose properties can be
    // visited by index in constant time; the nesting is already bounded.
    // Counts every property against the allowance on the way.
    bool hasRepeatedOrTooManyProperties (const juce::ValueTree& tree, int& allowance)
    {
        allowance -= tree.getNumProperties();

        if (allowance < 0)
            return true;

        std::set<juce::String> names;

        for (int i = 0; i < tree.getNumProperties(); ++i)
            if (! names.insert (tree.getPropertyName (i).toString()).second)
                return true;

        for (const auto& child : tree)
            if (hasRepeatedOrTooManyProperties (child, allowance))
                return true;

        return false;
    }
}

std::unique_ptr<juce::XmlElement> parseStoredXmlDocument (const juce::String& text)
{
    // The bytes held against the bytes the characters take when written.
    if (std::strlen (text.toRawUTF8()) != text.getNumBytesAsUTF8())
        return nullptr;

    // This also keeps the parser inside the text where it reads a hexadecimal
    // character reference: it steps over whatever character ends the digits
    // without looking, and here that is never the end of the text.
    if (! text.trimEnd().endsWithChar ('>'))
        return nullptr;

    if (mayOpenMoreElementsThan (text, StoredXmlDocument::maximumElements))
        return nullptr;

    if (holdsAProcessingInstruction (text))
        return nullptr;

    // Entities declared in a document type are expanded by recursion with no
    // end: "<!ENTITY e "x&e;">" overflows the stack. Stored state declares
    // no document type.
    if (text.containsIgnoreCase ("<!DOCTYPE"))
        return nullptr;

    if (holdsMarkupInsideAnEntity (text))
        return nullptr;

    auto root = juce::parseXML (text);

    auto allowance = StoredXmlDocument::maximumAttributes;

    if (root != nullptr && hasRepeatedOrTooManyProperties (juce::ValueTree::fromXml (*root), allowance))
        return nullptr;

    return root;
}
