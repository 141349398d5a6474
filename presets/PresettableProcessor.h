#pragma once

#include <juce_core/juce_core.h>

// What the menu bar needs from a processor to browse, load, save, rename and
// delete presets. The bar only borrows a pointer to it and never deletes
// through it. Every operation runs on the message thread.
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
};
