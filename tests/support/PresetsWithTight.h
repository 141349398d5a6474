#pragma once

#include "presets/PresetManager.h"

#include <juce_data_structures/juce_data_structures.h>

// Preset trees told apart by their Tight value alone, for tests of the file
// store that only need to see which preset a file holds.
inline juce::ValueTree presetTreeWithTight (const juce::String& value)
{
    juce::ValueTree tree ("PARAMETERS");
    tree.appendChild (juce::ValueTree ("PARAM", { { "id", "tight" }, { "value", value } }), nullptr);
    return tree;
}

// The Tight value the store loads for a preset name; empty when it loads none.
inline juce::String tightLoadedFrom (const PresetManager& store, const juce::String& name)
{
    juce::ValueTree loaded;
    return store.loadPresetFile (name, loaded) ? loaded.getChild (0)["value"].toString() : juce::String();
}
