#pragma once

#include <juce_core/juce_core.h>

// The host's project keeps one chunk: the whole parameter tree, in the
// framework's binary XML format, with the current preset's name, user flag
// and modified mark as three attributes on its root.
namespace HostStateFormat
{
    // "VC2!" read as a little-endian 32-bit value.
    inline constexpr juce::uint32 chunkMagic = 0x21324356;

    // The plug-in's own chunk holds a few kilobytes of text; one far larger
    // is damaged or made to stall the host, and is refused unread.
    inline constexpr int maximumTextSize = 1024 * 1024;

    inline const juce::Identifier presetNameAttribute     { "uiCurrentPresetName" };
    inline const juce::Identifier presetIsUserAttribute   { "uiCurrentPresetIsUser" };
    inline const juce::Identifier presetModifiedAttribute { "uiCurrentPresetModified" };
}
