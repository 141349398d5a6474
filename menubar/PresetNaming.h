#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// The menu bar's rules for the names of user presets. Names are compared
// ignoring case, and also by the file they are stored in, so that a typed name
// such as "Rock #1", which is filed as "Rock 1", counts as taken when "Rock 1"
// is listed: whatever would land on an existing preset's file is a name taken.
namespace PresetNaming
{
    // Whether the two names are the same preset: equal ignoring case once
    // each is reduced to its file name.
    bool nameTheSamePreset (const juce::String& a, const juce::String& b);

    // Whether the two names are stored in one file on this file system,
    // where file names may or may not differ by letter case alone.
    bool shareAFile (const juce::String& a, const juce::String& b);

    // The listed preset that the name would land on, if any.
    std::optional<juce::String> findTakenPreset (const juce::StringArray& listedNames, const juce::String& name);

    // The base when it is free, else the base followed by the first free
    // number from 1 to 9999, else the base followed by "_New", untested.
    juce::String makeUniqueName (const juce::String& base, const juce::StringArray& listedNames);

    // Where a preset about to be overwritten by a rename is moved aside: the
    // name followed by "__backup", then by "__backup1", "__backup2" and so on.
    juce::String makeBackupName (const juce::String& name, const juce::StringArray& listedNames);

    // What the save dialog proposes: the current user preset's name, or a
    // free name built on "MyPreset".
    juce::String makeDefaultSaveName (bool currentIsUser, const juce::String& currentName,
                                      const juce::StringArray& listedNames);

    inline constexpr const char* defaultBaseName = "MyPreset";
}
