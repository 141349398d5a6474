#include "presets/ListedPresetLookup.h"
#include "presets/PresetNameSanitiser.h"

int findListedPreset (const juce::StringArray& listedNames, const juce::String& name)
{
    const auto fileForm = sanitisePresetName (name);

    for (const auto index : { listedNames.indexOf (name),
                              listedNames.indexOf (name.trim(), true),
                              listedNames.indexOf (fileForm),
                              listedNames.indexOf (fileForm, true) })
        if (index >= 0)
            return index;

    return -1;
}
