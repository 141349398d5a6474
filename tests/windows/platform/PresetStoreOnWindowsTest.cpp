/*
 * Runs the roaming-folder lookup and the preset store's file operations against Wine's file
 * system. The first test compares the lookup with the APPDATA environment variable and with the
 * presets folder derived from it. The fixture tests each start from an emptied presets folder that
 * the store recreates. They save, list, rename and delete presets, check that occupied or
 * case-only names are refused, and check that a replacement the file system refuses leaves every
 * file as it was.
 */
#include "platform/MoveFileWithoutReplacing.h"
#include "platform/RoamingAppDataFolder.h"
#include "presets/PresetManager.h"
#include "tests/support/FolderContents.h"
#include "tests/support/PresetsWithTight.h"
#include "tests/windows/platform/FileHeldOpen.h"

#include <gtest/gtest.h>

#include <cstdlib>

// The platform layer's Windows side, and the preset store's file rules as
// Windows' file system makes them hold: run under Wine, in its throwaway
// prefix, whose roaming application-data folder is the real one here.

namespace
{
    juce::File roamingFromEnvironment()
    {
        // _wgetenv gives null when APPDATA is unset, and an empty juce::File is returned then; the
        // test's ASSERT_NE stops there instead of comparing against an empty path.
        const auto* roaming = _wgetenv (L"APPDATA");
        return roaming != nullptr ? juce::File (juce::String (roaming)) : juce::File();
    }

    // A fresh presets folder, emptied again afterwards.
    struct PresetStoreOnWindows : ::testing::Test
    {
        // Deleting before createFolders removes anything left by an earlier run, so each test sees
        // only the presets it saves itself.
        PresetStoreOnWindows()  { store.getPresetsFolder().deleteRecursively(); store.createFolders(); }
        ~PresetStoreOnWindows() override { store.getPresetsFolder().deleteRecursively(); }

        PresetManager store;
    };
}

TEST (RoamingAppDataFolderOnWindows, IsTheShellsRoamingApplicationDataFolder)
{
    const auto expected = roamingFromEnvironment();
    ASSERT_NE (expected, juce::File());
    EXPECT_EQ (getRoamingAppDataFolder(), expected);

    // The presets folder is the roaming folder plus fixed subfolders, joined with backslashes as
    // Windows writes paths.
    EXPECT_EQ (PresetManager().getPresetsFolder().getFullPathName(),
               expected.getFullPathName() + "\\DrennickAudio\\Vellicor\\version_1.0.0\\Presets");
}

TEST_F (PresetStoreOnWindows, SavesListsRenamesAndDeletesPresetFiles)
{
    ASSERT_TRUE (store.savePresetFile ("Lead", presetTreeWithTight ("4")));
    EXPECT_TRUE (store.getPresetsFolder().getChildFile ("Lead.xml").existsAsFile());

    ASSERT_TRUE (store.renamePresetFile ("Lead", "Solo"));
    EXPECT_EQ (store.getUserPresetNames(), juce::StringArray ({ "Solo" }));
    EXPECT_EQ (tightLoadedFrom (store, "Solo"), "4");

    EXPECT_TRUE (store.deletePresetFile ("Solo"));
    EXPECT_TRUE (store.getUserPresetNames().isEmpty());
}

TEST_F (PresetStoreOnWindows, RenameNeverReplacesAPresetNorChangesOnlyTheLetterCase)
{
    ASSERT_TRUE (store.savePresetFile ("abc", presetTreeWithTight ("1")));
    ASSERT_TRUE (store.savePresetFile ("def", presetTreeWithTight ("2")));

    // The file system ignores letter case, so ABC.xml is abc.xml.
    EXPECT_FALSE (store.renamePresetFile ("abc", "def"));
    EXPECT_FALSE (store.renamePresetFile ("abc", "ABC"));

    // Both refused renames left the two presets with their names and their Tight values unchanged.
    EXPECT_EQ (store.getUserPresetNames(), juce::StringArray ({ "abc", "def" }));
    EXPECT_EQ (tightLoadedFrom (store, "abc"), "1");
    EXPECT_EQ (tightLoadedFrom (store, "def"), "2");
}

TEST_F (PresetStoreOnWindows, TheNoReplaceMoveRefusesAnyTakenNameAndLeavesBothInPlace)
{
    const auto folder = store.getPresetsFolder();
    const auto source = folder.getChildFile ("source.xml");
    const auto taken = folder.getChildFile ("taken.xml");
    ASSERT_TRUE (source.replaceWithText ("source"));

    struct Case
    {
        const char* name;
        bool takenByFolder;
        const char* destination;
    };

    const Case cases[] {
        { "a file's name",                      false, "taken.xml" },
        { "a folder's name",                    true,  "taken.xml" },
        { "a file's name in other letter case", false, "TAKEN.XML" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // The occupant, a file or a folder depending on the case, is made fresh here and deleted
        // at the end of each pass, so no case sees another's leftovers.
        ASSERT_TRUE (c.takenByFolder ? taken.createDirectory().wasOk() : taken.replaceWithText ("taken"));

        // In the third case the destination is spelled TAKEN.XML while taken.xml exists, so the
        // move must treat a name in other letter case as taken.
        EXPECT_FALSE (moveFileWithoutReplacing (source, folder.getChildFile (c.destination)));
        EXPECT_EQ (source.loadFileAsString(), "source");
        EXPECT_EQ (taken.isDirectory(), c.takenByFolder);
        if (! c.takenByFolder)
        {
            EXPECT_EQ (taken.loadFileAsString(), "taken");
        }

        taken.deleteRecursively();
    }

    // After the loop nothing occupies taken.xml, so the same move must now succeed and carry the
    // source's content across.
    EXPECT_TRUE (moveFileWithoutReplacing (source, taken));
    EXPECT_FALSE (source.exists());
    EXPECT_EQ (taken.loadFileAsString(), "source");
}

TEST_F (PresetStoreOnWindows, ARenameOntoAPresetReplacesItsFileInOneStepAndNamesIgnoreCase)
{
    ASSERT_TRUE (store.savePresetFile ("abc", presetTreeWithTight ("1")));
    ASSERT_TRUE (store.savePresetFile ("def", presetTreeWithTight ("2")));

    // Here a name in another case names the same file.
    EXPECT_EQ (store.findNamedPresetFile ("ABC"), store.getPresetsFolder().getChildFile ("abc.xml"));
    // The existing preset is def, and the third argument spelled DEF is expected to be refused,
    // while a source spelled ABC is accepted further down.
    EXPECT_FALSE (store.renamePresetFileOver ("abc", "def", "DEF")) << "not the preset asked about";

    {
        // Refused by the file system: every file stays as it was.
        const FileHeldOpen inUse (store.getPresetsFolder().getChildFile ("def.xml"));
        // If the handle were not open, the rename would succeed and the unchanged-folder check
        // below would prove nothing.
        ASSERT_TRUE (inUse.isOpen());
        const auto before = readFolderContents (store.getPresetsFolder());
        EXPECT_FALSE (store.renamePresetFileOver ("abc", "def", "def"));
        // The snapshots before and after must match: both presets are unchanged and no temporary
        // file is left over.
        EXPECT_EQ (readFolderContents (store.getPresetsFolder()), before);
    }

    // The source given as ABC still finds abc.xml; afterwards only def remains, and it holds abc's
    // Tight value of 1.
    ASSERT_TRUE (store.renamePresetFileOver ("ABC", "def", "def"));
    EXPECT_EQ (store.getUserPresetNames(), juce::StringArray ({ "def" }));
    EXPECT_EQ (tightLoadedFrom (store, "def"), "1");
}
