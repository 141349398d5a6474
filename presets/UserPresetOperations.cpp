#include "processor/VellicorAudioProcessor.h"
#include "processor/ParameterIds.h"
#include "processor/IncomingParameterState.h"
#include "presets/ScopedSuspendProcessing.h"

// Names are kept exactly as the user passed them; only the preset manager
// maps them to files.

namespace
{
    // Whether a name given to delete or rename is the current preset's name.
    // Letter case counts where the file system tells names apart by it:
    // there "abc" and "ABC" are two presets, and mistaking one for the other
    // would point the current preset at the wrong file.
    bool isSamePresetName (const juce::String& a, const juce::String& b)
    {
        return juce::File::areFileNamesCaseSensitive() ? a == b : a.equalsIgnoreCase (b);
    }
}

juce::StringArray VellicorAudioProcessor::getUserPresetNames()
{
    return presetManager.getUserPresetNames();
}

bool VellicorAudioProcessor::saveUserPreset (const juce::String& name)
{
    if (! presetManager.savePresetFile (name, parameters.copyState()))
        return false;

    setCurrentPresetInfo (name, true, false);
    return true;
}

bool VellicorAudioProcessor::loadUserPreset (const juce::String& name)
{
    juce::ValueTree loaded;

    // Nothing is touched unless the file was read.
    if (! presetManager.loadPresetFile (name, loaded))
        return false;

    keepCurrentValuesWhereIncomingStateHasNone (loaded, parameters);

    // The Output level belongs to the player's rig, not to the sound.
    const auto output = getParameterValue (ParameterIds::output);

    // Replacing the whole tree is not one step for the audio thread, so it
    // outputs silence meanwhile instead of a half-loaded sound.
    const ScopedSuspendProcessing silenceWhileReplacing (*this);

    applyingPreset = true;
    parameters.replaceState (loaded);
    setParameterValue (ParameterIds::output, output);
    applyingPreset = false;

    setCurrentPresetInfo (name, true, false);
    return true;
}

bool VellicorAudioProcessor::deleteUserPreset (const juce::String& name)
{
    if (! presetManager.deletePresetFile (name))
        return false;

    if (isCurrentPresetUser() && isSamePresetName (getCurrentPresetName(), name))
        resetCurrentPresetInfo();

    return true;
}

bool VellicorAudioProcessor::renameUserPreset (const juce::String& oldName, const juce::String& newName)
{
    if (! presetManager.renamePresetFile (oldName, newName))
        return false;

    if (isCurrentPresetUser() && isSamePresetName (getCurrentPresetName(), oldName))
        setCurrentPresetInfo (newName, true, false);

    return true;
}
