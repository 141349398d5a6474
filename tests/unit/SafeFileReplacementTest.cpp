#include "menubar/UserPreferences.h"
#include "presets/PresetManager.h"
#include "tests/support/FolderContents.h"
#include "tests/support/InterceptedRenames.h"
#include "tests/support/SavesOfEveryKind.h"
#include "tests/support/ScopedConfigFolder.h"

#include <gtest/gtest.h>

// Every file the plug-in saves, presets and the settings file alike, reaches
// its place through one rename of a finished temporary. These tests refuse or
// pass on that rename and compare the whole data folder, byte for byte,
// before and after.

namespace
{
    struct SavedFile;
    using Save = SaveOfOneKind<SavedFile>;

    // A data folder holding two presets and the settings file.
    struct SavedFile : ::testing::TestWithParam<Save>
    {
        ScopedConfigFolder config;
        PresetManager store;
        UserPreferences preferences;
        const juce::File dataFolder = store.getBaseFolder();
        const juce::File target = dataFolder.getChildFile (GetParam().target);

        SavedFile() { fillDataFolder (store, preferences); }

        // The one rename asked for was the save's last step: a hidden
        // temporary beside the target put in the target's place.
        void expectOnlyTheFinalRename (const std::vector<InterceptedRenames::Request>& requests) const
        {
            ASSERT_EQ (requests.size(), 1u);

            const juce::File from (juce::String (requests[0].from));
            EXPECT_EQ (juce::File (juce::String (requests[0].to)), target);
            EXPECT_EQ (from.getParentDirectory(), target.getParentDirectory());
            EXPECT_TRUE (from.getFileName().startsWithChar ('.')) << from.getFileName();
        }
    };
}

TEST_P (SavedFile, WhoseLastRenameIsRefusedIsLeftAsItWasAndTheSaveFails)
{
    const auto before = readFolderContents (dataFolder);
    std::vector<InterceptedRenames::Request> requests;

    {
        const InterceptedRenames renames (InterceptedRenames::Outcome::refused);
        EXPECT_FALSE (GetParam().run (*this));
        requests = renames.getRequests();
    }

    expectOnlyTheFinalRename (requests);

    // Also: no temporary stays behind.
    EXPECT_EQ (readFolderContents (dataFolder), before);
}

TEST_P (SavedFile, IsReplacedByOneRenameAndNothingElseChanges)
{
    const auto before = readFolderContents (dataFolder);
    std::vector<InterceptedRenames::Request> requests;

    {
        const InterceptedRenames renames (InterceptedRenames::Outcome::passedOn);
        EXPECT_TRUE (GetParam().run (*this));
        requests = renames.getRequests();
    }

    expectOnlyTheFinalRename (requests);
    EXPECT_TRUE (GetParam().holdsTheNewSetting (*this));

    expectOnlyTheTargetChanged (before, readFolderContents (dataFolder), GetParam().target);
}

INSTANTIATE_TEST_SUITE_P (Saving, SavedFile, ::testing::ValuesIn (savesOfEveryKind<SavedFile>()),
                          [] (const auto& save) { return std::string (save.param.name); });
