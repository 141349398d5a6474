#include "menubar/UserPreferences.h"
#include "presets/PresetManager.h"
#include "tests/support/FolderContents.h"
#include "tests/support/SavesOfEveryKind.h"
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
    using Save = SaveOfOneKind<SavedFileOnWindows>;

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
            fillDataFolder (store, preferences);
        }

        ~SavedFileOnWindows() override { dataFolder.deleteRecursively(); }
    };

    // The same saves, each over a file that exists.
    struct SaveOverAFileInUse : SavedFileOnWindows {};

    const auto saves = savesOfEveryKind<SavedFileOnWindows>();
    const auto& overAPreset = saves[1];
    const auto& settingsFile = saves[2];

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
    const auto before = readFolderContents (dataFolder);

    EXPECT_TRUE (GetParam().run (*this));
    EXPECT_TRUE (GetParam().holdsTheNewSetting (*this));

    expectOnlyTheTargetChanged (before, readFolderContents (dataFolder), GetParam().target);
}

INSTANTIATE_TEST_SUITE_P (Saving, SavedFileOnWindows, ::testing::ValuesIn (saves), nameOfSave);
INSTANTIATE_TEST_SUITE_P (Saving, SaveOverAFileInUse, ::testing::Values (overAPreset, settingsFile), nameOfSave);
