/*
 * Finds a listed preset by name, first exactly and then by looser forms, returning the first index
 * found.
 */
#include "presets/ListedPresetLookup.h"
#include "presets/PresetNameSanitiser.h"

int findNamedPreset (const juce::StringArray& listedNames, const juce::String& name)
{
    if (const auto index = listedNames.indexOf (name); index >= 0)
        return index;

    if (juce::File::areFileNamesCaseSensitive())
        return -1;

    return listedNames.indexOf (name, true);
}

int findPresetSavedOver (const juce::StringArray& listedNames, const juce::String& name)
{
    const auto fileForm = sanitisePresetName (name);

    // All four lookups run before the loop; the first non-negative one, in this order, wins.
    for (const auto index : { findNamedPreset (listedNames, name),
                              listedNames.indexOf (name.trim(), true),
                              listedNames.indexOf (fileForm),
                              listedNames.indexOf (fileForm, true) })
        if (index >= 0)
            return index;

    return -1;
}
