#pragma once

#include <juce_core/juce_core.h>

// The file-name form of a preset name: trimmed, then reduced to ASCII letters,
// digits, space, underscore and hyphen, and "Preset" when nothing is left.
// The result never holds a separator or a dot, so it always names a file
// directly inside the presets folder.
juce::String sanitisePresetName (const juce::String& name);
