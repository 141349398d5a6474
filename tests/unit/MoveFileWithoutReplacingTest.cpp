#include "platform/MoveFileWithoutReplacing.h"
#include "presets/PresetManager.h"
#include "tests/support/FolderContents.h"
#include "tests/support/InterceptedRenames.h"
#include "tests/support/PresetsWithTight.h"
#include "tests/support/ScopedConfigFolder.h"

#include <gtest/gtest.h>

// A move to a name that was free when the caller looked must leave alone
// whatever has appeared there since, up to the move itself; a plain rename
// would replace it. On this file system the move is one no-replace rename,
// which the tests below see through the test program's rename hook.

namespace
{
    struct MoveWithoutReplacing : ::testing::Test
    {
        ScopedConfigFolder config;
        PresetManager store;
        const juce::File presets = config.presetsFolder();

        // Written in place, with no rename of its own, as another program
        // could write it.
        static void place (const juce::File& file, const juce::String& text)
        {
            juce::FileOutputStream out (file);
            ASSERT_TRUE (out.openedOk());
            ASSERT_TRUE (out.writeText (text, false, false, nullptr));
            out.flush();
            ASSERT_TRUE (out.getStatus().wasOk());
        }
    };
}

TEST_F (MoveWithoutReplacing, RefusesATakenNameAndLeavesBothInPlace)
{
    const auto source = presets.getChildFile ("source.xml");
    const auto taken = presets.getChildFile ("taken.xml");
    place (source, "source");

    struct Case
    {
        const char* name;
        bool (*take) (const juce::File&);
    };

    const Case cases[] {
        { "by a file",         [] (const juce::File& f) { place (f, "taken"); return f.existsAsFile(); } },
        { "by an empty folder", [] (const juce::File& f) { return f.createDirectory().wasOk(); } },
        { "by a link whose target has gone",
          [] (const juce::File& f) { return f.getSiblingFile ("gone").createSymbolicLink (f, true); } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ASSERT_TRUE (c.take (taken));
        const auto before = readFolderContents (presets);
        const auto linkedTo = taken.getLinkedTarget();

        EXPECT_FALSE (moveFileWithoutReplacing (source, taken));

        EXPECT_EQ (readFolderContents (presets), before);
        EXPECT_EQ (taken.getLinkedTarget(), linkedTo);
        EXPECT_EQ (taken.isSymbolicLink(), linkedTo != taken);

        ASSERT_TRUE (taken.isSymbolicLink() ? taken.deleteFile() : taken.deleteRecursively());
    }

    EXPECT_TRUE (moveFileWithoutReplacing (source, taken));
    EXPECT_FALSE (source.exists());
    EXPECT_EQ (taken.loadFileAsString(), "source");
}

TEST_F (MoveWithoutReplacing, LeavesAPresetThatAppearedAtTheNameAfterTheCallerLooked)
{
    // Each caller moves a preset to a name it found free; just before the
    // move another program saves a preset there.
    struct Case
    {
        const char* name;
        const char* appearing;
        bool (*run) (const PresetManager&);
        bool succeeds;
        const char* leadHolds;
    };

    const Case cases[] {
        { "a rename to a free name", "Solo.xml",
          [] (const PresetManager& s) { return s.renamePresetFile ("Lead", "Solo"); }, false, "1" },
        { "a save filed under the letter case typed", "LEAD.xml",
          [] (const PresetManager& s) { return s.savePresetFile ("LEAD", presetTreeWithTight ("3")); }, true, "3" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ASSERT_TRUE (presets.deleteRecursively() && presets.createDirectory());
        ASSERT_TRUE (store.savePresetFile ("Lead", presetTreeWithTight ("1")));

        const auto appearing = presets.getChildFile (c.appearing);
        const auto theirs = presetTreeWithTight ("2").toXmlString();
        bool appeared = false;

        {
            const InterceptedRenames renames (InterceptedRenames::Outcome::passedOn,
                                              [&] (const InterceptedRenames::Request& request)
                                              {
                                                  if (juce::File (juce::String (request.to)) == appearing)
                                                  {
                                                      place (appearing, theirs);
                                                      appeared = true;
                                                  }
                                              });

            EXPECT_EQ (c.run (store), c.succeeds);
        }

        ASSERT_TRUE (appeared) << "the move was tried";
        EXPECT_EQ (appearing.loadFileAsString(), theirs);
        EXPECT_EQ (tightLoadedFrom (store, "Lead"), c.leadHolds);
        EXPECT_EQ (presets.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 2);
    }
}
