#pragma once

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cstdint>

// How much of a stored document the plug-in reads: a host's chunk, a preset
// file or the settings file. The plug-in's own documents hold a few dozen
// attributes on a dozen elements, a few kilobytes in all; the limits leave
// room far above that while keeping every read cheap and every save
// readable again.
namespace StoredDocumentLimits
{
    // The parser, the tree conversion and the element's destructor each
    // recurse once per level of nesting, so the number of elements also
    // bounds the depth.
    inline constexpr int maximumElements = 256;
    inline constexpr int maximumAttributes = 4 * maximumElements;

    // Counted in the text, where a value holding "='" looks like one more
    // attribute, so with room above the attributes a tree may hold.
    inline constexpr int maximumAttributeAssignments = 4 * maximumAttributes;

    // The text of a host's chunk, and a preset file on disk. The plug-in's
    // own are a few kilobytes; one far larger is damaged or made to stall
    // the host, and reading it whole would exhaust memory, so it is refused
    // unread.
    inline constexpr int maximumHostStateTextSize = 1024 * 1024;
    inline constexpr juce::int64 maximumPresetFileSize = 1024 * 1024;

    // A preset's name, in characters: a listed preset's name is its file's
    // name without ".xml", and no file system the plug-in runs on takes a
    // file name of more than 255 characters.
    inline constexpr int maximumPresetNameLength = 255;

    // The reader copies an attribute value whole each time it appends an
    // entity, or the text between two entities, to it: a value's cost is its
    // length times its entities. Allowed: this many bytes copied per byte of
    // text, and a floor that no document of a few kilobytes reaches. Measured,
    // a byte copied costs some hundred times less than a byte parsed.
    inline constexpr std::int64_t valueBytesCopiedPerTextByte = 256;
    inline constexpr std::int64_t valueBytesCopiedAtLeast = 16 * 1024 * 1024;

    inline constexpr std::int64_t valueCopyingAllowance (std::int64_t textBytes)
    {
        return std::max (valueBytesCopiedAtLeast, valueBytesCopiedPerTextByte * textBytes);
    }
}
