#pragma once

#include "menubar/UserPreferences.h"
#include "presets/PresetManager.h"
#include "tests/support/FolderContents.h"
#include "tests/support/PresetsWithTight.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

// The kinds of save the plug-in makes, all through one safe replacement: a
// new preset, a preset saved over, and the settings file. A fixture runs
// them over a data folder that holds the presets "Lead" and "Pad" and a
// settings file; it has the members `store` and `preferences`.
template <typename Fixture>
struct SaveOfOneKind
{
    const char* name;
    const char* target; // from the data folder
    bool (*run) (Fixture&);
    bool (*holdsTheNewSetting) (Fixture&);

    friend void PrintTo (const SaveOfOneKind& save, std::ostream* out) { *out << save.name; }
};

template <typename Fixture>
std::array<SaveOfOneKind<Fixture>, 3> savesOfEveryKind()
{
    return { {
        { "ANewPreset", "Presets/Bass.xml",
          [] (Fixture& f) { return f.store.savePresetFile ("Bass", presetTreeWithTight ("7")); },
          [] (Fixture& f) { return tightLoadedFrom (f.store, "Bass") == "7"; } },
        { "OverAPreset", "Presets/Lead.xml",
          [] (Fixture& f) { return f.store.savePresetFile ("Lead", presetTreeWithTight ("7")); },
          [] (Fixture& f) { return tightLoadedFrom (f.store, "Lead") == "7"; } },
        { "TheSettingsFile", "preferences.xml",
          [] (Fixture& f) { return f.preferences.saveGraphicsMode ("low"); },
          [] (Fixture& f) { return f.preferences.loadGraphicsMode ("auto") == "low"; } },
    } };
}

// What every save starts from.
inline void fillDataFolder (const PresetManager& store, const UserPreferences& preferences)
{
    EXPECT_TRUE (store.savePresetFile ("Lead", presetTreeWithTight ("1")));
    EXPECT_TRUE (store.savePresetFile ("Pad", presetTreeWithTight ("2")));
    EXPECT_TRUE (preferences.saveGraphicsMode ("high"));
}

// The target's bytes changed, and nothing else in the folder did.
inline void expectOnlyTheTargetChanged (FolderContents before, FolderContents after, const std::string& target)
{
    ASSERT_EQ (after.count (target), 1u);
    EXPECT_NE (after[target], before[target]);

    after.erase (target);
    before.erase (target);
    EXPECT_EQ (after, before);
}
