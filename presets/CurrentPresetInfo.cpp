#include "processor/VellicorAudioProcessor.h"
#include "processor/PresetNameLimit.h"

// The current preset's name and user flag change together under
// presetInfoLock, so no reader pairs one preset's name with another's flag.
// The modified mark and the applying flag are atomics outside the lock:
// parameterChanged may run on the audio thread and must not wait.

namespace
{
    const juce::String noPresetName { "Presets" };
}

juce::String VellicorAudioProcessor::presetNameAsStored (const juce::String& name)
{
    // A longer name comes only from a project an older version saved.
    return name.isEmpty() ? noPresetName : cutToThePresetNameLimit (name);
}

void VellicorAudioProcessor::setCurrentPresetInfo (const juce::String& name, bool isUser, bool modified)
{
    {
        const juce::ScopedLock lock (presetInfoLock);
        currentPresetName = presetNameAsStored (name);
        currentPresetIsUser = isUser;
    }

    currentPresetModified = modified;
}

void VellicorAudioProcessor::resetCurrentPresetInfo()
{
    setCurrentPresetInfo (noPresetName, false, false);
}

juce::String VellicorAudioProcessor::getCurrentPresetName()
{
    const juce::ScopedLock lock (presetInfoLock);
    return currentPresetName;
}

bool VellicorAudioProcessor::isCurrentPresetUser()
{
    const juce::ScopedLock lock (presetInfoLock);
    return currentPresetIsUser;
}

juce::String VellicorAudioProcessor::getCurrentPresetDisplayName()
{
    // The mark is read before the name: a change racing with a preset load
    // can show the new name with the old mark for one refresh, never worse.
    const bool modified = currentPresetModified;
    auto name = getCurrentPresetName();

    if (name.isEmpty())
        name = noPresetName;

    return modified ? name + " *" : name;
}

void VellicorAudioProcessor::parameterChanged (const juce::String&, float)
{
    // Runs on whichever thread changed the parameter, the audio thread
    // included: two atomics, no lock, no allocation.
    if (! applyingPreset)
        currentPresetModified = true;
}
