#include "processor/ReopenableState.h"
#include "processor/HostStateFormat.h"
#include "processor/ParameterIds.h"
#include "processor/StoredDocumentLimits.h"
#include "processor/StoredXmlMarkupFollower.h"
#include "processor/StreamedValueTree.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace
{
    using namespace StoredDocumentLimits;

    const juce::Identifier idProperty ("id");
    const juce::Identifier valueProperty ("value");

    // The framework writes a character as itself or as a reference, at most
    // "&#4194303;": its UTF-8 reading gives no larger code point.
    constexpr std::int64_t longestWrittenCharacter = 10;

    // The framework writes a parameter's value in at most 23 characters.
    constexpr std::int64_t longestWrittenParameterValue = 24;

    // The XML declaration with the line ends around it, and the last line's end.
    constexpr std::int64_t declarationAndLineEnds = 64;
    constexpr std::int64_t shortestDeclaration = 39;

    constexpr std::int64_t withMargin (std::int64_t limit)
    {
        return limit - limit / 8;
    }

    // A name the reader takes back as it is written: not "base64:...",
    // which it refuses, and of ASCII name characters, as its check charges
    // the copying of values one value at a time only in such markup; a save
    // of another name would be charged the cautious way, which these bounds
    // leave out.
    bool isReadableName (const juce::String& name)
    {
        if (name.isEmpty() || name.startsWith ("base64:"))
            return false;

        for (auto p = name.getCharPointer(); ! p.isEmpty(); ++p)
            if (! StoredXmlMarkupFollower::isNameCharacter (*p))
                return false;

        return true;
    }

    bool isParameterId (const juce::var& id)
    {
        const auto text = id.toString();
        return std::any_of (std::begin (ParameterIds::inHostOrder), std::end (ParameterIds::inHostOrder),
                            [&] (const char* parameterId) { return text == parameterId; });
    }

    // What any save of a tree may hold at most, and the fewest bytes it can
    // be written in.
    struct SaveBounds
    {
        std::int64_t elements = 0;
        std::int64_t attributes = 0;
        std::int64_t attributeAssignments = 0;   // each '=' a quote may follow
        std::int64_t bytes = 0;                  // indented or on one line
        std::int64_t valueCopying = 0;
        std::int64_t shortestBytes = 0;
        bool namesAreReadable = true;
    };

    // One attribute as any save may write it: its value's characters at
    // most, its '=' at most, and the characters every save writes.
    struct AttributeBound
    {
        std::int64_t characters = 0;
        std::int64_t equalsSigns = 0;
        std::int64_t writtenByEverySave = 0;
    };

    AttributeBound asWritten (const juce::var& value)
    {
        const auto text = value.toString();
        const auto characters = static_cast<std::int64_t> (text.length());
        return { characters, static_cast<std::int64_t> (text.length() - text.removeCharacters ("=").length()), characters };
    }

    // A value a later save may write otherwise: at least as long as the
    // longest it may become, and nothing of it common to every save.
    AttributeBound asWrittenAtLeast (const juce::var& value, std::int64_t characters, std::int64_t equalsSigns)
    {
        const auto own = asWritten (value);
        return { std::max (own.characters, characters), std::max (own.equalsSigns, equalsSigns), 0 };
    }

    class BoundCounter
    {
    public:
        void element (const StreamedElement& tree, int depth)
        {
            const auto tag = tree.type.toString();
            const auto tagBytes = static_cast<std::int64_t> (tag.getNumBytesAsUTF8());
            const auto indent = 2 * static_cast<std::int64_t> (depth);

            bounds.namesAreReadable = bounds.namesAreReadable && isReadableName (tag);
            ++bounds.elements;

            // The line's end and indentation before it, and "<tag".
            bounds.bytes += 2 + indent + 1 + tagBytes;
            // "<tag/>" at the least.
            bounds.shortestBytes += tagBytes + 3;

            const auto wrappedLine = 2 + indent + tagBytes + 1;
            const auto* id = tree.find (idProperty);
            const auto isParameter = id != nullptr && isParameterId (*id);

            for (const auto& [name, value] : tree.properties)
                attribute (name, boundOf (name, value, depth, isParameter), wrappedLine);

            // What a save adds: the current preset on the root, and a value
            // for a parameter's element that has none.
            if (depth == 0)
                for (const auto& name : presetAttributes())
                    if (tree.find (name) == nullptr)
                        attribute (name, boundOf (name, {}, depth, false), wrappedLine);

            if (isParameter && tree.find (valueProperty) == nullptr)
                attribute (valueProperty, boundOf (valueProperty, {}, depth, true), wrappedLine);

            if (tree.children.empty())
            {
                bounds.bytes += 2;
                return;
            }

            // ">", the children, then the closing tag on a line of its own.
            bounds.bytes += 1;

            for (const auto& child : tree.children)
                element (child, depth + 1);

            bounds.bytes += 2 + indent + 2 + tagBytes + 1;
        }

        SaveBounds finished()
        {
            bounds.bytes += declarationAndLineEnds;
            bounds.shortestBytes += shortestDeclaration;
            return bounds;
        }

    private:
        static std::array<juce::Identifier, 3> presetAttributes()
        {
            return { HostStateFormat::presetNameAttribute, HostStateFormat::presetIsUserAttribute,
                     HostStateFormat::presetModifiedAttribute };
        }

        static AttributeBound boundOf (const juce::Identifier& name, const juce::var& value, int depth, bool isParameter)
        {
            if (depth == 0 && name == HostStateFormat::presetNameAttribute)
                return asWrittenAtLeast (value, maximumPresetNameLength, maximumPresetNameLength);

            if (depth == 0 && (name == HostStateFormat::presetIsUserAttribute || name == HostStateFormat::presetModifiedAttribute))
                return asWrittenAtLeast (value, 1, 0);

            if (isParameter && name == valueProperty)
                return asWrittenAtLeast (value, longestWrittenParameterValue, 0);

            return asWritten (value);
        }

        void attribute (const juce::Identifier& name, const AttributeBound& value, std::int64_t wrappedLine)
        {
            const auto nameText = name.toString();
            const auto nameBytes = static_cast<std::int64_t> (nameText.getNumBytesAsUTF8());

            bounds.namesAreReadable = bounds.namesAreReadable && isReadableName (nameText);
            ++bounds.attributes;
            bounds.attributeAssignments += 1 + value.equalsSigns;

            // A line of its own, then ' name="value"'.
            bounds.bytes += wrappedLine + 1 + nameBytes + 2 + longestWrittenCharacter * value.characters + 1;
            bounds.shortestBytes += 1 + nameBytes + 2 + value.writtenByEverySave + 1;

            // An entity at each character, charged its distance back to the
            // opening quote: the quote and every character before it.
            const auto n = value.characters;
            bounds.valueCopying += n + longestWrittenCharacter * n * (n - 1) / 2;
        }

        SaveBounds bounds;
    };
}

bool everySaveWouldReadBack (const juce::ValueTree& prepared)
{
    BoundCounter counter;
    counter.element (streamedTreeOf (prepared), 0);
    const auto bounds = counter.finished();
    const auto sizeLimit = std::min<std::int64_t> (maximumHostStateTextSize, maximumPresetFileSize);

    return bounds.namesAreReadable
        && bounds.elements <= maximumElements
        && bounds.attributes <= maximumAttributes
        && bounds.attributeAssignments <= withMargin (maximumAttributeAssignments)
        && bounds.bytes <= withMargin (sizeLimit)
        && bounds.valueCopying <= withMargin (valueCopyingAllowance (bounds.shortestBytes));
}
