#include "processor/StoredXmlDocument.h"
#include "processor/StoredXmlTextChecks.h"
#include "processor/StoredDocumentLimits.h"

#include <juce_data_structures/juce_data_structures.h>

#include <cstring>
#include <set>

namespace
{
    using namespace StoredXmlTextChecks;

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

    int countElements (const juce::ValueTree& tree)
    {
        int count = 1;

        for (const auto& child : tree)
            count += countElements (child);

        return count;
    }

    int countAttributes (const juce::XmlElement& element)
    {
        int count = element.getNumAttributes();

        for (const auto* child : element.getChildIterator())
            count += countAttributes (*child);

        return count;
    }

    // The value tree decodes an attribute named "base64:..." into a block of
    // the size its value claims before any data: "-1." throws out of the
    // host, "2000000000." takes two gigabytes. The plug-in's state holds
    // numbers and text only.
    //
    // An element reaches an attribute by its index only through all those
    // before it, so the names are read from a copy whose attributes are
    // taken off at the front, one by one, each in a single step.
    bool holdsBinaryAttributesAmongThoseTakenOff (juce::XmlElement& element)
    {
        for (;;)
        {
            const auto& first = element.getAttributeName (0);

            if (first.isEmpty())
                break;

            if (first.startsWith ("base64:"))
                return true;

            // A copy: removing the attribute deletes the name it refers to.
            element.removeAttribute (juce::Identifier (juce::String (first)));
        }

        for (auto* child : element.getChildIterator())
            if (holdsBinaryAttributesAmongThoseTakenOff (*child))
                return true;

        return false;
    }

    bool holdsBinaryAttributes (const juce::XmlElement& root)
    {
        juce::XmlElement copy (root);
        return holdsBinaryAttributesAmongThoseTakenOff (copy);
    }
}

bool isReadableStoredXmlText (const juce::String& text)
{
    // The bytes held against the bytes the characters take when written.
    if (std::strlen (text.toRawUTF8()) != text.getNumBytesAsUTF8())
        return false;

    // This also keeps the parser inside the text where it reads a hexadecimal
    // character reference: it steps over whatever character ends the digits
    // without looking, and here that is never the end of the text.
    if (! text.trimEnd().endsWithChar ('>'))
        return false;

    if (mayOpenMoreElementsThan (text, StoredDocumentLimits::maximumElements))
        return false;

    if (holdsAProcessingInstruction (text))
        return false;

    // Entities declared in a document type are expanded by recursion with no
    // end: "<!ENTITY e "x&e;">" overflows the stack. Stored state declares
    // no document type.
    if (text.containsIgnoreCase ("<!DOCTYPE"))
        return false;

    if (holdsMarkupInsideAnEntity (text) || holdsAnEntityWithoutEnd (text) || holdsAnUnterminatedComment (text))
        return false;

    if (mayHoldMoreAttributesThan (text, StoredDocumentLimits::maximumAttributeAssignments))
        return false;

    return ! attributeValuesMayCostMoreThanTheirLength (text);
}

bool fitsStoredXmlLimits (const juce::ValueTree& tree)
{
    auto allowance = StoredDocumentLimits::maximumAttributes;
    return countElements (tree) <= StoredDocumentLimits::maximumElements
        && ! hasRepeatedOrTooManyProperties (tree, allowance);
}

std::unique_ptr<juce::XmlElement> parseStoredXmlDocument (const juce::String& text)
{
    if (! isReadableStoredXmlText (text))
        return nullptr;

    // The reader files every name it meets in a sorted pool shared by the
    // whole plug-in, which drops the names no longer used only every half
    // minute: read after read of documents full of new names would each cost
    // more than the last. What earlier reads left behind goes first.
    juce::StringPool::getGlobalPool().garbageCollect();

    auto root = juce::parseXML (text);

    // Counted first, so that the copy the binary check makes is small.
    if (root == nullptr || countAttributes (*root) > StoredDocumentLimits::maximumAttributes
        || holdsBinaryAttributes (*root))
        return nullptr;

    if (! fitsStoredXmlLimits (juce::ValueTree::fromXml (*root)))
        return nullptr;

    return root;
}
