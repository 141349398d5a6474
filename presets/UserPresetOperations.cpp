#include "processor/VellicorAudioProcessor.h"
#include "processor/ParameterIds.h"
#include "processor/IncomingParameterState.h"
#include "processor/PresetNameLimit.h"
#include "processor/ReopenableState.h"
#include "presets/ScopedSuspendProcessing.h"

// Names are kept exactly as the user passed them; only the preset manager
// maps them to files. Every operation that would make a name the current
// preset's refuses one longer than the limit, changing nothing.

namespace
{
    // Whether a name given to delete or rename stands for the current preset:
    // equal to its name ignoring case, and filed in the same file. Where file
    // names tell case apart, "abc" and "ABC" can be two presets, and mistaking
    // one for the other would point the current preset at the wrong file.
    // Asked before the operation, while both names still lead to their files.
    bool standForOnePreset (const PresetManager& store, const juce::String& name, const juce::String& currentName)
    {
        if (! name.equalsIgnoreCase (currentName))
            return false;

        const auto file = store.findNamedPresetFile (name);
        return file != juce::File() && file == store.findNamedPresetFile (currentName);
    }

    // Whether the current preset is the listed preset a rename replaces: the
    // current name, saved, would land on its file, as "Rock #1" lands on
    // "Rock 1".
    bool isSavedIn (const PresetManager& store, const juce::String& currentName, const juce::String& listedName)
    {
        const auto file = store.findNamedPresetFile (listedName);
        return file != juce::File() && store.findFileSavedTo (currentName) == file;
    }
}

juce::StringArray VellicorAudioProcessor::getUserPresetNames()
{
    return presetManager.getUserPresetNames();
}

bool VellicorAudioProcessor::saveUserPreset (const juce::String& name)
{
    if (! fitsThePresetNameLimit (name) || ! presetManager.savePresetFile (name, parameters.copyState()))
        return false;

    setCurrentPresetInfo (name, true, false);
    return true;
}

bool VellicorAudioProcessor::loadUserPreset (const juce::String& name)
{
    juce::ValueTree loaded;

    // Nothing is touched unless the file was read.
    if (! fitsThePresetNameLimit (name) || ! presetManager.loadPresetFile (name, loaded))
        return false;

    // A file saved after restoring an older version's project may carry a
    // longer name than the limit on its root, cut as that restore cuts it.
    cutThePresetNameOnTheRoot (loaded);
    keepCurrentValuesWhereIncomingStateHasNone (loaded, parameters);

    if (! everySaveWouldReadBack (loaded))
        return false;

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
    const auto namesTheCurrentPreset = standForOnePreset (presetManager, name, getCurrentPresetName());

    if (! presetManager.deletePresetFile (name))
        return false;

    if (isCurrentPresetUser() && namesTheCurrentPreset)
        resetCurrentPresetInfo();

    return true;
}

bool VellicorAudioProcessor::renameUserPreset (const juce::String& oldName, const juce::String& newName)
{
    const auto namesTheCurrentPreset = standForOnePreset (presetManager, oldName, getCurrentPresetName());

    if (! fitsThePresetNameLimit (newName) || ! presetManager.renamePresetFile (oldName, newName))
        return false;

    if (isCurrentPresetUser() && namesTheCurrentPreset)
        setCurrentPresetInfo (newName, true, false);

    return true;
}

bool VellicorAudioProcessor::renameUserPresetOver (const juce::String& oldName, const juce::String& newName,
                                                   const juce::String& replacedName)
{
    const auto currentName = getCurrentPresetName();
    const auto renamesTheCurrentPreset = standForOnePreset (presetManager, oldName, currentName);
    const auto replacesTheCurrentPreset = isSavedIn (presetManager, currentName, replacedName);

    if (! fitsThePresetNameLimit (newName) || ! presetManager.renamePresetFileOver (oldName, newName, replacedName))
        return false;

    // The current preset follows its file under the new name; a replaced
    // current preset is gone, and no preset is current.
    if (isCurrentPresetUser() && renamesTheCurrentPreset)
        setCurrentPresetInfo (newName, true, false);
    else if (isCurrentPresetUser() && replacesTheCurrentPreset)
        resetCurrentPresetInfo();

    return true;
}
