#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// The menu bar's rules for the names of user presets. A typed name is taken
// when it refers to a listed preset by the same rule the preset operations
// follow (findListedPreset): ignoring case, and also by the file it would be
// saved in, so that "Rock #1", which is filed as "Rock 1", counts as taken
// when "Rock 1" is listed. The question before an overwrite therefore always
// concerns the preset that saving or renaming would replace.
namespace PresetNaming
{
    // The listed preset that the name refers to, if any.
    std::optional<juce::String> findTakenPreset (const juce::StringArray& listedNames, const juce::String& name);

    // Whether a preset renamed to the name would take the place of the listed
    // preset `replaced` and of no other: once `replaced` is moved aside, the
    // name must refer to nothing listed, or the rename would be refused and
    // the moved preset could not always get its own file back.
    bool wouldReplaceOnly (const juce::StringArray& listedNames, const juce::String& replaced, const juce::String& name);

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
