#include "menubar/UserPreferences.h"
#include "presets/PresetManager.h"
#include "tests/support/FolderContents.h"
#include "tests/support/PresetsWithTight.h"
#include "tests/windows/platform/FileHeldOpen.h"

#include <gtest/gtest.h>

#include <windows.h>

// Saves on Windows' file system, under Wine: the last step of every save is
// one MoveFileExW of a finished temporary over the target. Windows refuses
// that step when the target is open in another program that did not allow
// it to be deleted, and Wine refuses it for any open target, so holding the
// target open makes the last step fail without touching anything else. A
// new file has no target to hold open; that case, and the count of renames,
// are covered where renames can be intercepted, in the Linux tests.

namespace
{
    struct SavedFileOnWindows;

    struct Save
    {
        const char* name;
        const char* target; // from the data folder
        bool (*run) (SavedFileOnWindows&);
        bool (*holdsTheNewSetting) (SavedFileOnWindows&);
    };

    void PrintTo (const Save& save, std::ostream* out) { *out << save.name; }

    // A fresh data folder holding two presets and the settings file, removed
    // again afterwards.
    struct SavedFileOnWindows : ::testing::TestWithParam<Save>
    {
        const juce::File dataFolder = PresetManager().getBaseFolder();
        const bool emptied = dataFolder.deleteRecursively();
        PresetManager store;
        UserPreferences preferences;
        const juce::File target = dataFolder.getChildFile (GetParam().target);

        SavedFileOnWindows()
        {
            EXPECT_TRUE (emptied);
            EXPECT_TRUE (store.savePresetFile ("Lead", presetTreeWithTight ("1")));
            EXPECT_TRUE (store.savePresetFile ("Pad", presetTreeWithTight ("2")));
            EXPECT_TRUE (preferences.saveGraphicsMode ("high"));
        }

        ~SavedFileOnWindows() override { dataFolder.deleteRecursively(); }

    };

    // The same saves, each over a file that exists.
    struct SaveOverAFileInUse : SavedFileOnWindows {};

    const Save newPreset {
        "ANewPreset", "Presets/Bass.xml",
        [] (SavedFileOnWindows& f) { return f.store.savePresetFile ("Bass", presetTreeWithTight ("7")); },
        [] (SavedFileOnWindows& f) { return tightLoadedFrom (f.store, "Bass") == "7"; }
    };

    const Save overAPreset {
        "OverAPreset", "Presets/Lead.xml",
        [] (SavedFileOnWindows& f) { return f.store.savePresetFile ("Lead", presetTreeWithTight ("7")); },
        [] (SavedFileOnWindows& f) { return tightLoadedFrom (f.store, "Lead") == "7"; }
    };

    const Save settingsFile {
        "TheSettingsFile", "preferences.xml",
        [] (SavedFileOnWindows& f) { return f.preferences.saveGraphicsMode ("low"); },
        [] (SavedFileOnWindows& f) { return f.preferences.loadGraphicsMode ("auto") == "low"; }
    };

    std::string nameOfSave (const ::testing::TestParamInfo<Save>& save) { return save.param.name; }
}

TEST_P (SaveOverAFileInUse, IsRefusedAtItsLastStepLeavesEveryFileAsItWasAndFails)
{
    const auto before = readFolderContents (dataFolder);

    {
        const FileHeldOpen inUse (target);
        ASSERT_TRUE (inUse.isOpen());
        EXPECT_FALSE (GetParam().run (*this));
    }

    // Also: no temporary stays behind.
    EXPECT_EQ (readFolderContents (dataFolder), before);
}

TEST_P (SavedFileOnWindows, IsReplacedAndNothingElseChanges)
{
    auto before = readFolderContents (dataFolder);

    EXPECT_TRUE (GetParam().run (*this));
    EXPECT_TRUE (GetParam().holdsTheNewSetting (*this));

    auto after = readFolderContents (dataFolder);
    const auto key = std::string (GetParam().target);
    ASSERT_EQ (after.count (key), 1u);
    EXPECT_NE (after[key], before[key]);

    after.erase (key);
    before.erase (key);
    EXPECT_EQ (after, before);
}

INSTANTIATE_TEST_SUITE_P (Saving, SavedFileOnWindows, ::testing::Values (newPreset, overAPreset, settingsFile), nameOfSave);
INSTANTIATE_TEST_SUITE_P (Saving, SaveOverAFileInUse, ::testing::Values (overAPreset, settingsFile), nameOfSave);
