/*
 * Called with each refreshed display name to build the preset button's text.
 */
#include "menubar/PresetButtonLabel.h"

juce::String makePresetButtonLabel (const juce::String& displayName)
{
    auto label = displayName.trim();

    if (label.isEmpty() || label == "Preset")
        label = "Presets";

    return label + juce::String (juce::CharPointer_UTF8 ("  \xe2\x96\xbe"));
}
