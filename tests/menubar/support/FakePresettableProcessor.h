#pragma once

#include "presets/PresettableProcessor.h"

// A preset interface whose lists and answers a test sets, and which records
// every action asked of it, for the cases a real processor cannot show
// (lists that change under an open menu, thousands of presets, failures).
struct FakePresettableProcessor : PresettableProcessor
{
    juce::StringArray factoryNames { "Alpha", "Beta" };
    juce::StringArray userNames;
    juce::String currentName { "Presets" };
    bool currentIsUser = false;
    bool modified = false;
    bool operationsSucceed = true;

    juce::StringArray actions;

    juce::StringArray getFactoryPresetNames() override   { return factoryNames; }
    juce::StringArray getUserPresetNames() override      { return userNames; }
    void loadFactoryPreset (const juce::String& name) override { actions.add ("load factory " + name); }

    bool saveUserPreset (const juce::String& name) override     { return record ("save " + name); }
    bool loadUserPreset (const juce::String& name) override     { return record ("load user " + name); }
    bool deleteUserPreset (const juce::String& name) override   { return record ("delete " + name); }

    bool renameUserPreset (const juce::String& oldName, const juce::String& newName) override
    {
        return record ("rename " + oldName + " to " + newName);
    }

    bool renameUserPresetOver (const juce::String& oldName, const juce::String& newName,
                               const juce::String& replacedName) override
    {
        return record ("rename " + oldName + " to " + newName + " over " + replacedName);
    }

    juce::String getCurrentPresetName() override         { return currentName; }
    juce::String getCurrentPresetDisplayName() override  { return currentName + (modified ? " *" : ""); }
    bool isCurrentPresetUser() override                  { return currentIsUser; }

private:
    bool record (const juce::String& action)
    {
        actions.add (action);
        return operationsSucceed;
    }
};
