/*
 * Checks preset names against the stored-document length limit in characters, not bytes, and cuts
 * the name on a tree's root.
 */
#include "processor/PresetNameLimit.h"
#include "processor/HostStateFormat.h"
#include "processor/StoredDocumentLimits.h"

bool fitsThePresetNameLimit (const juce::String& name)
{
    return name.length() <= StoredDocumentLimits::maximumPresetNameLength;
}

juce::String cutToThePresetNameLimit (const juce::String& name)
{
    return fitsThePresetNameLimit (name) ? name : name.substring (0, StoredDocumentLimits::maximumPresetNameLength);
}

void cutThePresetNameOnTheRoot (juce::ValueTree& tree)
{
    const auto name = tree.getProperty (HostStateFormat::presetNameAttribute).toString();

    // A root without the name reads as empty, which fits, so no name property is added.
    if (! fitsThePresetNameLimit (name))
        tree.setProperty (HostStateFormat::presetNameAttribute, cutToThePresetNameLimit (name), nullptr);
}
