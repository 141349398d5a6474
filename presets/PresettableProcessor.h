#pragma once

#include <juce_core/juce_core.h>

// What the menu bar needs from a processor to browse, load, save, rename and
// delete presets. The bar only borrows a pointer to it and never deletes
// through it. Every operation runs on the message thread. A name longer than
// StoredDocumentLimits::maximumPresetNameLength characters is refused by
// every operation that would make it the current preset's.
class PresettableProcessor
{
public:
    virtual ~PresettableProcessor() = default;

    virtual juce::StringArray getFactoryPresetNames() = 0;
    virtual juce::StringArray getUserPresetNames() = 0;
    virtual void loadFactoryPreset (const juce::String& name) = 0;
    virtual bool saveUserPreset (const juce::String& name) = 0;
    virtual bool loadUserPreset (const juce::String& name) = 0;
    virtual bool deleteUserPreset (const juce::String& name) = 0;
    virtual bool renameUserPreset (const juce::String& oldName, const juce::String& newName) = 0;
    virtual juce::String getCurrentPresetName() = 0;
    virtual juce::String getCurrentPresetDisplayName() = 0;
    virtual bool isCurrentPresetUser() = 0;

    // Renames a user preset onto the listed preset replacedName, which the
    // user agreed to replace because saving under newName would replace it.
    // All or nothing: the renamed preset takes that preset's place, or no file
    // changes. Refused while newName no longer lands on replacedName, as when
    // the folder changed under the question.
    virtual bool renameUserPresetOver (const juce::String& oldName, const juce::String& newName,
                                       const juce::String& replacedName) = 0;
};
