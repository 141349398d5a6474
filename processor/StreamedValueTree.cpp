/*
 * Turns a value tree into StreamedElement form by writing it to the tree's own binary stream and
 * reading that back, so each element's properties come out in order in one pass; find then scans
 * one element's properties by name.
 */
#include "processor/StreamedValueTree.h"

namespace
{
    // Reads what juce::ValueTree::writeToStream wrote, as its own reader
    // does, but without looking each property up as it adds it.
    StreamedElement readStreamedElement (juce::InputStream& in)
    {
        StreamedElement element;
        element.type = in.readString();

        // A property count comes first, then each name and value pair. A count of zero or less
        // reads none.
        for (auto remaining = in.readCompressedInt(); remaining > 0; --remaining)
        {
            const auto name = in.readString();
            element.properties.emplace_back (name, juce::var::readFromStream (in));
        }

        // Each child is read by recursion, so stack depth follows the tree's nesting.
        for (auto remaining = in.readCompressedInt(); remaining > 0; --remaining)
            element.children.push_back (readStreamedElement (in));

        return element;
    }
}

const juce::var* StreamedElement::find (const juce::Identifier& name) const
{
    for (const auto& [propertyName, value] : properties)
        if (propertyName == name)
            return &value;

    return nullptr;
}

StreamedElement streamedTreeOf (const juce::ValueTree& tree)
{
    juce::MemoryOutputStream out;
    tree.writeToStream (out);

    // With false, the input reads out's buffer without copying it, so out must stay alive for as
    // long as the input is read.
    juce::MemoryInputStream in (out.getData(), out.getDataSize(), false);
    return readStreamedElement (in);
}
