#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// The menu bar's rules for the names of user presets. A typed name is taken
// when saving under it would replace a listed preset, by the very rule the
// preset store follows (findPresetSavedOver): ignoring case, and also by the
// file it would be saved in, so that "Rock #1", which is filed as "Rock 1",
// counts as taken when "Rock 1" is listed. The question before an overwrite
// therefore always concerns the preset that saving or renaming would replace.
namespace PresetNaming
{
    // The listed preset that saving under the name would replace, if any.
    std::optional<juce::String> findPresetSavedOver (const juce::StringArray& listedNames, const juce::String& name);

    // The base when it is free, else the base followed by the first free
    // number from 1 to 9999, else the base followed by "_New", untested.
    juce::String makeUniqueName (const juce::String& base, const juce::StringArray& listedNames);

    // What the save dialog proposes: the current user preset's name, or a
    // free name built on "MyPreset".
    juce::String makeDefaultSaveName (bool currentIsUser, const juce::String& currentName,
                                      const juce::StringArray& listedNames);

    inline constexpr const char* defaultBaseName = "MyPreset";
}
