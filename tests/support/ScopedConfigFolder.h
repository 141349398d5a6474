#pragma once

#include "tests/support/ScopedEnvironmentVariable.h"

#include <juce_core/juce_core.h>

// A fresh, empty folder standing in for the user's configuration folder
// (XDG_CONFIG_HOME) while the object lives; afterwards the variable is as it
// was and the folder is gone. Tests that need a clean preset store build one
// of these before the processor or preset manager they use.
class ScopedConfigFolder
{
public:
    ScopedConfigFolder()
        : variable ("XDG_CONFIG_HOME", createdPath (folder))
    {
    }

    ~ScopedConfigFolder()
    {
        folder.deleteRecursively();
    }

    const juce::File& getFolder() const { return folder; }

    // Where the preset store keeps its files below this folder.
    juce::File presetsFolder() const
    {
        return folder.getChildFile ("DrennickAudio/Vellicor/version_1.0.0/Presets");
    }

private:
    static const char* createdPath (const juce::File& newFolder)
    {
        newFolder.createDirectory();
        return newFolder.getFullPathName().toRawUTF8();
    }

    juce::File folder { juce::File::createTempFile ("-vellicor-config") };
    ScopedEnvironmentVariable variable;

    JUCE_DECLARE_NON_COPYABLE (ScopedConfigFolder)
};
