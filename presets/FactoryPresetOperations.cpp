#include "processor/VellicorAudioProcessor.h"
#include "processor/ParameterIds.h"
#include "processor/PresetNameLimit.h"
#include "presets/FactoryPresets.h"

juce::StringArray VellicorAudioProcessor::getFactoryPresetNames()
{
    juce::StringArray names;

    for (const auto& row : FactoryPresets::table)
        names.add (row.name);

    return names;
}

void VellicorAudioProcessor::loadFactoryPreset (const juce::String& name)
{
    // The name becomes the current preset's, so a longer one changes nothing.
    if (! fitsThePresetNameLimit (name))
        return;

    // Processing goes on while the values change: each parameter ramps to
    // its new value through its smoother, so no suspension is needed.
    applyingPreset = true;

    const auto& row = FactoryPresets::find (name);

    setParameterValue (ParameterIds::power, 1.0f);
    setParameterValue (ParameterIds::mode,  row.mode);
    setParameterValue (ParameterIds::tight, row.tight);
    setParameterValue (ParameterIds::body,  row.body);
    setParameterValue (ParameterIds::bite,  row.bite);
    setParameterValue (ParameterIds::fizz,  row.fizz);
    setParameterValue (ParameterIds::air,   row.air);
    setParameterValue (ParameterIds::width, row.width);
    setParameterValue (ParameterIds::room,  row.room);
    setParameterValue (ParameterIds::mix,   row.mix);
    // Output is the player's level, not part of a sound: never written here.

    applyingPreset = false;

    // The name as passed, also when it matched no row.
    setCurrentPresetInfo (name, false, false);
}
