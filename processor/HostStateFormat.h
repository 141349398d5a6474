#pragma once

#include <juce_core/juce_core.h>

// The host's project keeps one chunk: the whole parameter tree, in the
// framework's binary XML format, with the current preset's name, user flag
// and modified mark as three attributes on its root.
namespace HostStateFormat
{
    // "VC2!" read as a little-endian 32-bit value.
    inline constexpr juce::uint32 chunkMagic = 0x21324356;

    inline const juce::Identifier presetNameAttribute     { "uiCurrentPresetName" };
    inline const juce::Identifier presetIsUserAttribute   { "uiCurrentPresetIsUser" };
    inline const juce::Identifier presetModifiedAttribute { "uiCurrentPresetModified" };
}
