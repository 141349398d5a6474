#pragma once

#include <juce_core/juce_core.h>

// The preset button's text for a current-preset display name: the name
// without outer blanks ("Presets" when that leaves nothing, or the bare word
// "Preset", which is what a nameless preset is filed under), then two spaces
// and a small down-pointing triangle.
juce::String makePresetButtonLabel (const juce::String& displayName);
