/*
 * Each test resets the Presets folder, fills it with files whose bytes identify them, and drives
 * the menu bar over a real processor. It then changes the folder behind the bar's back and
 * compares folder snapshots taken before and after the bar acts. The fixture's helpers make and
 * read the files, and `itemFor` turns a listed name into a menu id. `OpenWindowCase` rows bundle
 * the three steps of an open-window case: open a question, change the folder, then answer. The
 * free helpers answer the open question or dialog by its title and button.
 */
#include "menubar/MenuBar.h"
#include "menubar/PresetMenuIds.h"
#include "processor/ParameterIds.h"
#include "tests/menubar/support/MenuBarOverAProcessor.h"
#include "tests/menubar/support/OpenWindows.h"
#include "tests/support/FolderContents.h"
#include "tests/support/InterceptedRenames.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// Two instances of the plug-in share one Presets folder, and users tidy it in
// a file manager while a question or a dialog is open. Whatever happens to
// the folder meanwhile, an answer acts on the very preset the user chose or
// agreed to replace, or on nothing. These tests change the folder themselves
// while the window is open and compare every file, byte for byte.

namespace
{
    using PresetMenuIds::Action;

    // The fixture inherits the bar, the processor and `config` from `MenuBarOverAProcessor`, and
    // adds helpers that act on the presets folder of that config.
    struct PresetFolderChanges : MenuBarOverAProcessor
    {
        // Taken once, when the fixture is built. Tests delete and recreate this folder, which
        // leaves the path itself valid.
        juce::File presets = config.presetsFolder();

        // A preset file whose bytes tell it apart from every other.
        void place (const juce::String& fileName) const
        {
            // Writing the file name into the `note` attribute gives files with identical
            // parameters different bytes. "Rock 1.xml" and "rock 1.xml" therefore differ, so a
            // folder comparison shows which one survived or was overwritten.
            ASSERT_TRUE (presets.getChildFile (fileName).replaceWithText (
                "<PARAMETERS note=\"" + fileName + "\"><PARAM id=\"tight\" value=\"3\"/></PARAMETERS>"));
        }

        void remove (const juce::String& fileName) const
        {
            // The assertion fails the test if the file could not be deleted, so a case never goes
            // on with the change it meant to make left undone.
            ASSERT_TRUE (presets.getChildFile (fileName).deleteFile());
        }

        // Returns a snapshot by value, so a copy taken before an answer keeps the earlier state
        // for comparison. Later tests use it like a map from file name to contents.
        FolderContents folder() const { return readFolderContents (presets); }

        // The user preset item the menu shows for a listed name.
        int itemFor (Action action, const juce::String& name)
        {
            // Rebuilding the menu first makes the bar hold the listing the returned id refers to.
            // The index is the name's position in `getUserPresetNames()`, so the name must be
            // listed at this moment.
            bar.createPresetMenu();
            return PresetMenuIds::getUserItemId (action, processor.getUserPresetNames().indexOf (name));
        }
    };

    // One row of the open-window table. `what` labels the trace and `placed` lists the files
    // created first. `open` brings up a question or dialog, `changeTheFolder` edits files while it
    // is open, and `answer` presses the confirming button.
    struct OpenWindowCase
    {
        const char* what;
        std::vector<juce::String> placed;
        std::function<void (PresetFolderChanges&)> open;
        std::function<void (PresetFolderChanges&)> changeTheFolder;
        std::function<bool()> answer;
    };

    // The test asserts the result is true, so an answer that finds no "Overwrite Preset?" window
    // fails the case instead of passing silently.
    bool overwrite()             { return OpenWindows::answer ("Overwrite Preset?", "Overwrite"); }
    bool confirmDelete()         { return OpenWindows::answer ("Delete Preset?", "Delete"); }
    // Types the name into the rename dialog and presses Rename; as with the others, the bool must
    // come back true.
    bool renameTo (const char* name) { return OpenWindows::enterName ("Rename Preset", name, "Rename"); }
}

// In every row the change leaves the preset the window was about, by its exact file name, gone.
// Answering must then write, rename and delete nothing, even where a file with a case-differing or
// file-name-equivalent name is present.
TEST_F (PresetFolderChanges, AnAnswerActsOnNothingOnceThePresetItConcernsHasGoneOrAnotherAnswersToItsName)
{
    // The twins here are names that differ only in case or in characters left out of file names.
    // "Rock #1" is saved as "Rock 1.xml", and "Crunch v1.2" sits beside "Crunch v12.xml". Each is
    // a file an answer must not mistake for the one it asked about.
    const OpenWindowCase cases[] {
        { "save over: the preset asked about goes, another in its case stays",
          { "Rock 1.xml", "rock 1.xml" },
          [] (auto& t) { t.bar.savePreset ("Rock #1"); },
          [] (auto& t) { t.remove ("Rock 1.xml"); },
          overwrite },
        { "save over: the preset asked about goes, nothing in its place",
          { "Lead.xml" },
          [] (auto& t) { t.bar.savePreset ("Lead"); },
          [] (auto& t) { t.remove ("Lead.xml"); },
          overwrite },
        { "save over: the preset asked about is replaced by one in another case",
          { "Lead.xml" },
          [] (auto& t) { t.bar.savePreset ("Lead"); },
          [] (auto& t) { t.remove ("Lead.xml"); t.place ("LEAD.xml"); },
          overwrite },
        { "save over: a hand-placed preset goes, its file-name twin appears",
          { "Lead (Bright).xml" },
          [] (auto& t) { t.bar.savePreset ("Lead (Bright)"); },
          [] (auto& t) { t.remove ("Lead (Bright).xml"); t.place ("Lead Bright.xml"); },
          overwrite },
        { "rename over: the renamed preset goes, its file-name twin stays",
          { "Crunch v1.2.xml", "Crunch v12.xml", "B.xml" },
          [] (auto& t) { t.bar.renamePreset ("Crunch v1.2", "B"); },
          [] (auto& t) { t.remove ("Crunch v1.2.xml"); },
          overwrite },
        { "rename over: the renamed preset goes, one in another case stays",
          { "Rock 1.xml", "rock 1.xml", "B.xml" },
          [] (auto& t) { t.bar.renamePreset ("Rock 1", "B"); },
          [] (auto& t) { t.remove ("Rock 1.xml"); },
          overwrite },
        { "rename over: the preset asked about goes",
          { "A.xml", "B.xml" },
          [] (auto& t) { t.bar.renamePreset ("A", "B"); },
          [] (auto& t) { t.remove ("B.xml"); },
          overwrite },
        { "rename over: the preset asked about goes, another in its case appears",
          { "A.xml", "Rock 1.xml" },
          [] (auto& t) { t.bar.renamePreset ("A", "Rock #1"); },
          [] (auto& t) { t.remove ("Rock 1.xml"); t.place ("rock 1.xml"); },
          overwrite },
        { "delete question: the preset goes, its file-name twin stays",
          { "Crunch v1.2.xml", "Crunch v12.xml" },
          [] (auto& t) { t.bar.handlePresetMenuResult (t.itemFor (Action::deleteUser, "Crunch v1.2")); },
          [] (auto& t) { t.remove ("Crunch v1.2.xml"); },
          confirmDelete },
        { "delete question: the preset goes, one in another case stays",
          { "Rock 1.xml", "rock 1.xml" },
          [] (auto& t) { t.bar.handlePresetMenuResult (t.itemFor (Action::deleteUser, "Rock 1")); },
          [] (auto& t) { t.remove ("Rock 1.xml"); },
          confirmDelete },
        { "rename dialog: the preset goes, its file-name twin stays",
          { "Lead (Bright).xml", "Lead Bright.xml" },
          [] (auto& t) { t.bar.handlePresetMenuResult (t.itemFor (Action::renameUser, "Lead (Bright)")); },
          [] (auto& t) { t.remove ("Lead (Bright).xml"); },
          [] { return renameTo ("Solo"); } },
        { "rename dialog: the preset goes, one in another case stays",
          { "Rock 1.xml", "rock 1.xml" },
          [] (auto& t) { t.bar.handlePresetMenuResult (t.itemFor (Action::renameUser, "Rock 1")); },
          [] (auto& t) { t.remove ("Rock 1.xml"); },
          [] { return renameTo ("Solo"); } },
        { "rename dialog: the preset goes, the new name is taken",
          { "A.xml", "B.xml" },
          [] (auto& t) { t.bar.handlePresetMenuResult (t.itemFor (Action::renameUser, "A")); },
          [] (auto& t) { t.remove ("A.xml"); },
          [] { return renameTo ("B"); } },
        { "rename dialog: blanks kept in the listed name; that preset goes, the trimmed one stays",
          { "  abc.xml", "abc.xml" },
          [] (auto& t) { t.bar.handlePresetMenuResult (t.itemFor (Action::renameUser, "  abc")); },
          [] (auto& t) { t.remove ("  abc.xml"); },
          [] { return renameTo ("Solo"); } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Every case starts from an empty folder, so files from an earlier row cannot affect the
        // next.
        ASSERT_TRUE (presets.deleteRecursively() && presets.createDirectory());

        for (const auto& fileName : c.placed)
            place (fileName);

        // Changing a parameter after loading marks the preset modified, so the display name
        // becomes "Rock Stack *". If any answer loaded, saved or renamed onto the current preset,
        // that name would change.
        processor.loadFactoryPreset ("Rock Stack");
        processor.setParameterValue (ParameterIds::tight, 9.0f);

        c.open (*this);
        // Without an open window the folder change would happen before the question, and the case
        // would no longer test a change made while waiting for an answer.
        ASSERT_FALSE (OpenWindows::alertWindows().empty()) << "a question or a dialog is open";

        c.changeTheFolder (*this);
        // Compared after the answer; any write, rename or delete the answer performs would make
        // the snapshots differ.
        const auto afterTheChange = folder();

        ASSERT_TRUE (c.answer());
        // Work the answer posts to the message queue runs here, so its effects are visible to the
        // checks below.
        dispatchPendingMessages();

        EXPECT_EQ (folder(), afterTheChange);
        // The refusal is silent: no error or follow-up window may remain.
        EXPECT_TRUE (OpenWindows::alertWindows().empty()) << "a refusal shows nothing";
        EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Rock Stack *");
        // Closing leftovers keeps a window from one row from being found by the next row's
        // `answer`.
        OpenWindows::closeAll();
    }
}

// Each name is paired with a twin that stays behind, and each is tried with all three user
// actions. The menu id is taken while the chosen file exists, and the file is deleted before the
// id is handled.
TEST_F (PresetFolderChanges, AMenuItemWhosePresetWentBeforeItWasChosenDoesNothing)
{
    struct Case { const char* chosen; const char* left; };
    const Case cases[] {
        { "Crunch v1.2",   "Crunch v12.xml" },
        { "Lead (Bright)", "Lead Bright.xml" },
        { "Rock 1",        "rock 1.xml" },
    };

    for (const auto& c : cases)
    {
        for (const auto action : { Action::loadUser, Action::deleteUser, Action::renameUser })
        {
            SCOPED_TRACE (juce::String (c.chosen) + ", action " + juce::String (static_cast<int> (action)));
            ASSERT_TRUE (presets.deleteRecursively() && presets.createDirectory());
            place (juce::String (c.chosen) + ".xml");
            place (c.left);
            processor.loadFactoryPreset ("Rock Stack");

            // `itemFor` rebuilds the menu while the chosen preset is still listed, so the bar
            // holds that name for this id.
            const auto item = itemFor (action, c.chosen);
            remove (juce::String (c.chosen) + ".xml");
            const auto afterTheChange = folder();

            bar.handlePresetMenuResult (item);
            dispatchPendingMessages();

            EXPECT_TRUE (OpenWindows::alertWindows().empty()) << "nothing is asked about a preset that has gone";
            EXPECT_EQ (folder(), afterTheChange);
            // No parameter was changed, so no " *" is expected; a load of the twin would change
            // this name.
            EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Rock Stack");
            OpenWindows::closeAll();
        }
    }
}

// Both flows start from the same folder, including "A.xml". Each must ask the same overwrite
// question and replace the same file. With typed "b" and "B.xml" present, the save replaces
// "B.xml" and writes "b.xml", and the rename must likewise move A's bytes to "b.xml".
TEST_F (PresetFolderChanges, ARenameAsksWhereASaveAsksAndReplacesTheFileTheSaveReplaces)
{
    // Placed beside "A.xml", which the rename moves: saving the typed name
    // replaces one placed preset and leaves the new one in "savedIn", where
    // the rename must leave "A".
    struct Case { const char* typed; std::vector<juce::String> placed; const char* replaced; const char* savedIn; };
    const Case cases[] {
        { "B",             { "B.xml", "B__backup.xml" },               "B.xml",             "B.xml" },
        { "b",             { "B.xml" },                                "B.xml",             "b.xml" },
        { "LEAD",          { "Lead.xml", "lead.xml" },                 "Lead.xml",          "LEAD.xml" },
        { "Rock #1",       { "Rock 1.xml" },                           "Rock 1.xml",        "Rock 1.xml" },
        { "rock #1",       { "Rock 1.xml" },                           "Rock 1.xml",        "rock 1.xml" },
        { "Crunch v1.2",   { "Crunch v12.xml" },                       "Crunch v12.xml",    "Crunch v12.xml" },
        { "Shout",         { "Shout.xml", "Shout.XML" },               "Shout.xml",         "Shout.xml" },
        { "Lead (Bright)", { "Lead (Bright).xml", "Lead Bright.xml" }, "Lead (Bright).xml", "Lead (Bright).xml" },
    };

    // The question each flow asks, and the folder it leaves.
    const auto run = [this] (const Case& c, const std::function<void()>& flow)
    {
        // EXPECT rather than ASSERT, because an ASSERT inside a lambda returning a pair would not
        // compile.
        EXPECT_TRUE (presets.deleteRecursively() && presets.createDirectory());
        place ("A.xml");

        for (const auto& fileName : c.placed)
            place (fileName);

        const auto before = folder();
        flow();

        // A missing question yields "(nothing asked)", so the comparison below fails with a
        // readable message instead of dereferencing null.
        auto* question = OpenWindows::waitForAlertWindow ("Overwrite Preset?");
        const auto asked = question != nullptr ? OpenWindows::messageOf (*question) : juce::String ("(nothing asked)");
        // The question is answered whichever flow asked it, so both flows end with the replacement
        // done.
        EXPECT_TRUE (overwrite());
        OpenWindows::closeAll();

        // Returns the question text and the folder as it was before the flow ran, for building the
        // expected results.
        return std::make_pair (asked, before);
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.typed);

        // The save runs first; `run` then rebuilds the folder from scratch for the rename, so both
        // start from identical files.
        const auto [savedAsked, beforeSaving] = run (c, [&] { bar.savePreset (c.typed); });
        const auto afterSaving = folder();

        const auto [renameAsked, beforeRenaming] = run (c, [&] { bar.renamePreset ("A", c.typed); });
        const auto afterRenaming = folder();

        EXPECT_EQ (renameAsked, savedAsked);
        EXPECT_EQ (savedAsked, "A preset named \"" + juce::String (c.typed) + "\" already exists.\nDo you want to overwrite it?");

        // The save wrote the current settings where the rename put "A"; every
        // other file is as it was.
        ASSERT_EQ (afterSaving.count (c.savedIn), 1u);
        // Expected after saving: the earlier folder minus the replaced file, plus `savedIn`
        // holding the saved bytes. For "b", {A, B} becomes {A, b}.
        auto expectedAfterSaving = beforeSaving;
        expectedAfterSaving.erase (c.replaced);
        expectedAfterSaving[c.savedIn] = afterSaving.at (c.savedIn);

        // Expected after renaming: the earlier folder minus the replaced file and "A.xml", with
        // A's original bytes under `savedIn`. For "Rock #1", {A, Rock 1} becomes {Rock 1 holding
        // A's bytes}.
        auto expectedAfterRenaming = beforeRenaming;
        expectedAfterRenaming.erase (c.replaced);
        expectedAfterRenaming.erase ("A.xml");
        expectedAfterRenaming[c.savedIn] = beforeRenaming.at ("A.xml");

        EXPECT_EQ (afterSaving, expectedAfterSaving);
        EXPECT_EQ (afterRenaming, expectedAfterRenaming);
    }
}

// The fixed four files cover case-only and file-name-twin targets. A refused rename must change no
// file, show no error and leave the current preset as it is.
TEST_F (PresetFolderChanges, ARenameOntoAPresetThatTheFileSystemRefusesLeavesEveryFileAsItWas)
{
    struct Case { const char* renamed; const char* typed; };
    const Case cases[] {
        { "A", "B" },
        { "A", "b" },
        { "A", "Lead (Bright)" },
        { "Lead (Bright)", "Lead Bright" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.renamed) + " to " + c.typed);
        ASSERT_TRUE (presets.deleteRecursively() && presets.createDirectory());

        for (const auto* fileName : { "A.xml", "B.xml", "Lead (Bright).xml", "Lead Bright.xml" })
            place (fileName);

        processor.loadFactoryPreset ("Rock Stack");
        const auto before = folder();

        {
            // Scoped so the refusal applies only to this block's rename; every file-system rename
            // inside it is recorded and made to fail.
            const InterceptedRenames renames (InterceptedRenames::Outcome::refused);
            bar.renamePreset (c.renamed, c.typed);
            ASSERT_TRUE (overwrite());
            dispatchPendingMessages();
            // Exactly one recorded request shows the rename-over is attempted as a single rename,
            // not as a delete followed by a rename.
            EXPECT_EQ (renames.getRequests().size(), 1u) << "the one step was tried";
        }

        EXPECT_EQ (folder(), before);
        EXPECT_TRUE (OpenWindows::alertWindows().empty()) << "a failure shows nothing";
        // The current preset stays the factory one loaded above; a failed rename must not make the
        // bar treat it as renamed or loaded.
        EXPECT_EQ (processor.getCurrentPresetName(), "Rock Stack");
    }
}
