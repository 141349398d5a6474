#include "presets/PresetNameSanitiser.h"

juce::String sanitisePresetName (const juce::String& name)
{
    // Only the outer whitespace goes before filtering: blanks that filtering
    // exposes at either end stay, so "#  abc" keeps its two leading blanks.
    const auto kept = name.trim().retainCharacters ("abcdefghijklmnopqrstuvwxyz"
                                                    "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                    "0123456789 _-");

    return kept.isEmpty() ? juce::String ("Preset") : kept;
}
