/*
 * Drives the preset save, overwrite, rename and delete flows through MenuBar and its dialogs. It
 * then checks the presets folder on disk, the Tight value each file holds, the processor's current
 * preset, the success message and the preset button. Presets are saved with distinct Tight values,
 * so a file's content shows which preset ended up in it. PresetNaming::makeDefaultSaveName, and
 * the bar's naming helpers without a processor, are tested directly.
 */
#include "menubar/MenuBar.h"
#include "menubar/PresetNaming.h"
#include "processor/ParameterIds.h"
#include "tests/menubar/support/MenuBarOverAProcessor.h"
#include "tests/menubar/support/OpenWindows.h"
#include "tests/support/StringArrayPrinter.h"

#include <gtest/gtest.h>

namespace
{
    // Adds disk-level helpers to the shared fixture; none of them goes through the menu bar.
    struct PresetFlows : MenuBarOverAProcessor
    {
        // Saves a preset whose Tight value tells it apart.
        void savePresetWithTight (const juce::String& name, float tight)
        {
            processor.setParameterValue (ParameterIds::tight, tight);
            ASSERT_TRUE (processor.saveUserPreset (name));
        }

        // The Tight value stored in a preset file, read from disk.
        float tightStoredIn (const juce::String& fileBaseName) const
        {
            // Reads the file itself. -100, a value no preset here is saved with, stands for a
            // missing file or a missing Tight entry.
            const auto xml = juce::parseXML (config.presetsFolder().getChildFile (fileBaseName + ".xml"));

            if (xml == nullptr)
                return -100.0f;

            // Only the root's direct children are searched, matched by their id attribute.
            for (auto* param : xml->getChildIterator())
                if (param->getStringAttribute ("id") == ParameterIds::tight)
                    return (float) param->getDoubleAttribute ("value");

            return -100.0f;
        }

        juce::StringArray fileNames() const
        {
            juce::StringArray names;

            // The listing is not recursive and includes folders, so any stray entry in the presets
            // folder shows up in the comparison.
            for (const auto& file : config.presetsFolder().findChildFiles (juce::File::findFilesAndDirectories, false, "*"))
                names.add (file.getFileName());

            // Sorted case-sensitively by character code, so "Lead (Bright).xml" comes before "Lead
            // Bright.xml" because ( sorts before B.
            names.sort (false);
            return names;
        }

        juce::String successMessage()
        {
            auto* message = OpenWindows::waitForAlertWindow ("Success");
            // Returns "(none)" when no Success window appears, so the comparison fails with a
            // readable value.
            return message != nullptr ? OpenWindows::messageOf (*message) : juce::String ("(none)");
        }
    };
}

TEST_F (PresetFlows, SavingATypedNameWritesItsFileMakesItCurrentAndReportsIt)
{
    // Tight 3 is the value the new file must hold.
    processor.setParameterValue (ParameterIds::tight, 3.0f);

    bar.getSaveButton().triggerClick();
    // The name is typed with blanks on both sides; the file, message, current preset and label all
    // use the trimmed Riff.
    ASSERT_TRUE (OpenWindows::enterName ("Save Preset", "  Riff  ", "Save"));

    EXPECT_EQ (successMessage(), "Preset \"Riff\" has been saved.");
    EXPECT_EQ (fileNames(), juce::StringArray { "Riff.xml" });
    EXPECT_EQ (tightStoredIn ("Riff"), 3.0f);
    EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Riff");
    EXPECT_TRUE (processor.isCurrentPresetUser());
    EXPECT_EQ (label(), shownOnPresetButton ("Riff"));
}

TEST_F (PresetFlows, ABlankNameSavesNothingAndShowsNothing)
{
    bar.showSaveDialog();
    ASSERT_TRUE (OpenWindows::enterName ("Save Preset", "   ", "Save"));

    // Pending messages are run so an error or success window would show before the check; none
    // appears and no file is written.
    dispatchPendingMessages();
    EXPECT_TRUE (OpenWindows::alertWindows().empty());
    EXPECT_TRUE (fileNames().isEmpty());
}

TEST_F (PresetFlows, ANameThatWouldLandOnAListedPresetAsksBeforeAnythingIsReplaced)
{
    savePresetWithTight ("Lead", 1.0f);
    savePresetWithTight ("Rock 1", 2.0f);

    struct Case
    {
        const char* typed;
        const char* askedAbout;
        const char* fileReplaced;
    };

    // Letter case aside, "Rock #1" is filed as "Rock 1": saving it would
    // replace that file.
    const Case cases[] {
        { "Lead",     "Lead",    "Lead" },
        { " Lead ",   "Lead",    "Lead" },
        { "Rock #1",  "Rock #1", "Rock 1" },
        { "Rock 1?",  "Rock 1?", "Rock 1" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.typed);
        // Records the file's value and sets the next save one above it, so a replacement is
        // visible on disk.
        const auto before = tightStoredIn (c.fileReplaced);
        processor.setParameterValue (ParameterIds::tight, before + 1.0f);

        bar.savePreset (c.typed);
        auto* question = OpenWindows::waitForAlertWindow ("Overwrite Preset?");
        ASSERT_NE (question, nullptr);
        EXPECT_EQ (OpenWindows::messageOf (*question),
                   "A preset named \"" + juce::String (c.askedAbout) + "\" already exists.\nDo you want to overwrite it?");
        // While the question is open, the file still holds its old value.
        EXPECT_EQ (tightStoredIn (c.fileReplaced), before) << "nothing replaced while asking";

        ASSERT_TRUE (OpenWindows::answer ("Overwrite Preset?", "Cancel"));
        EXPECT_EQ (tightStoredIn (c.fileReplaced), before);

        // Asked again, and this time answered with Overwrite.
        bar.savePreset (c.typed);
        ASSERT_TRUE (OpenWindows::answer ("Overwrite Preset?", "Overwrite"));
        EXPECT_EQ (successMessage(), "Preset \"" + juce::String (c.askedAbout) + "\" has been saved.");
        EXPECT_EQ (tightStoredIn (c.fileReplaced), before + 1.0f);
        // The current name is the trimmed typed name, so "Rock #1" is current even though its
        // content went into Rock 1.xml.
        EXPECT_EQ (processor.getCurrentPresetName(), c.askedAbout);
        OpenWindows::closeAll();
    }

    // All four names landed in existing files, so no file was added.
    EXPECT_EQ (fileNames(), (juce::StringArray { "Lead.xml", "Rock 1.xml" }));
}

TEST_F (PresetFlows, SavingOverANameListedInAnotherCaseLeavesOnePresetFiledAsTyped)
{
    savePresetWithTight ("Lead", 1.0f);
    processor.setParameterValue (ParameterIds::tight, 4.0f);

    // Lowercase lead matches Lead ignoring case, so the question is asked; Cancel leaves Lead.xml
    // with its value of 1.
    bar.savePreset ("lead");
    ASSERT_TRUE (OpenWindows::answer ("Overwrite Preset?", "Cancel"));
    EXPECT_EQ (fileNames(), juce::StringArray { "Lead.xml" });
    EXPECT_EQ (tightStoredIn ("Lead"), 1.0f);

    bar.savePreset ("lead");
    ASSERT_TRUE (OpenWindows::answer ("Overwrite Preset?", "Overwrite"));

    EXPECT_EQ (successMessage(), "Preset \"lead\" has been saved.");
    // After overwriting, one file remains and it takes the typed case: Lead.xml is replaced by
    // lead.xml holding 4.
    EXPECT_EQ (fileNames(), juce::StringArray { "lead.xml" });
    EXPECT_EQ (tightStoredIn ("lead"), 4.0f);
    EXPECT_EQ (processor.getUserPresetNames(), juce::StringArray { "lead" });
    EXPECT_EQ (processor.getCurrentPresetName(), "lead");
}

TEST_F (PresetFlows, HandPlacedPresetsAreOverwrittenAndRenamedOntoThroughTheirOwnFiles)
{
    // Puts a preset under a file name chosen by hand: it is saved as Placing, then its file is
    // renamed on disk.
    const auto place = [this] (const char* fileName, float tight)
    {
        savePresetWithTight ("Placing", tight);
        ASSERT_TRUE (config.presetsFolder().getChildFile ("Placing.xml")
                         .moveFileTo (config.presetsFolder().getChildFile (fileName)));
    };

    place ("Lead (Bright).xml", 1.0f);
    place ("Lead Bright.xml", 2.0f);
    savePresetWithTight ("A", 3.0f);

    // Saving over the listed name asks, then replaces that file alone.
    processor.setParameterValue (ParameterIds::tight, 5.0f);
    bar.savePreset ("Lead (Bright)");
    ASSERT_TRUE (OpenWindows::answer ("Overwrite Preset?", "Overwrite"));
    EXPECT_EQ (successMessage(), "Preset \"Lead (Bright)\" has been saved.");
    EXPECT_EQ (tightStoredIn ("Lead (Bright)"), 5.0f);
    EXPECT_EQ (tightStoredIn ("Lead Bright"), 2.0f);
    OpenWindows::closeAll();

    // Renamed to "Lead (Bright)", "A" asks as saving would, then takes the
    // hand-placed preset's place in its own file, never in "Lead Bright".
    bar.renamePreset ("A", "Lead (Bright)");
    ASSERT_TRUE (OpenWindows::answer ("Overwrite Preset?", "Overwrite"));
    EXPECT_EQ (successMessage(), "Preset \"A\" was renamed to \"Lead (Bright)\".");
    // A.xml is gone, and Lead (Bright).xml now holds A's value of 3.
    EXPECT_EQ (fileNames(), (juce::StringArray { "Lead (Bright).xml", "Lead Bright.xml" }));
    EXPECT_EQ (tightStoredIn ("Lead (Bright)"), 3.0f);
    EXPECT_EQ (tightStoredIn ("Lead Bright"), 2.0f);
    OpenWindows::closeAll();

    // Renamed onto "Lead Bright", the hand-placed preset takes its place.
    bar.renamePreset ("Lead (Bright)", "Lead Bright");
    ASSERT_TRUE (OpenWindows::answer ("Overwrite Preset?", "Overwrite"));
    EXPECT_EQ (successMessage(), "Preset \"Lead (Bright)\" was renamed to \"Lead Bright\".");
    // Lead (Bright).xml is gone too, and Lead Bright.xml holds the value 3 that started in A.
    EXPECT_EQ (fileNames(), juce::StringArray { "Lead Bright.xml" });
    EXPECT_EQ (tightStoredIn ("Lead Bright"), 3.0f);
}

TEST_F (PresetFlows, TheSaveDialogProposesTheCurrentUserPresetWhichThenAsksToOverwrite)
{
    // Saving makes Lead the current user preset, which the dialog then proposes; saving it
    // unchanged hits the existing file and asks.
    savePresetWithTight ("Lead", 1.0f);

    bar.showSaveDialog();
    auto* dialog = OpenWindows::waitForAlertWindow ("Save Preset");
    ASSERT_NE (dialog, nullptr);
    EXPECT_EQ (dialog->getTextEditorContents ("presetName"), "Lead");

    ASSERT_TRUE (OpenWindows::answer ("Save Preset", "Save"));
    EXPECT_NE (OpenWindows::waitForAlertWindow ("Overwrite Preset?"), nullptr);
}

TEST (PresetNamingRules, TheDefaultSaveNameIsTheCurrentUserPresetOrTheFirstFreeMyPreset)
{
    // MyPreset plus MyPreset1 to MyPreset9999, the ten thousand names the case below treats as all
    // taken.
    juce::StringArray allTaken { "MyPreset" };

    for (int i = 1; i < 10000; ++i)
        allTaken.add ("MyPreset" + juce::String (i));

    struct Case
    {
        const char* what;
        bool currentIsUser;
        juce::String currentName;
        juce::StringArray listed;
        juce::String expected;
    };

    // Listed names match ignoring case, and the lowest free number wins, filling gaps. The current
    // name is proposed, trimmed, only for a non-blank user preset. Once all ten thousand names are
    // taken the result is MyPreset_New, even when that name is listed too.
    const Case cases[] {
        { "factory preset, no user presets",   false, "Rock Stack", {},                                       "MyPreset" },
        { "taken ignoring case",                false, "Presets",    { "MyPreset", "mypreset1" },              "MyPreset2" },
        { "a gap in the numbers",               false, "Presets",    { "mypreset", "MyPreset2" },              "MyPreset1" },
        { "current user preset, trimmed",       true,  "  Lead ",    { "Lead" },                               "Lead" },
        { "current user preset of blanks",      true,  "   ",        {},                                       "MyPreset" },
        { "a factory preset named like a user", false, "Lead",       { "Lead" },                               "MyPreset" },
        { "all ten thousand taken",             false, "Presets",    allTaken,                                 "MyPreset_New" },
        { "MyPreset_New taken too",             false, "Presets",    [&] { auto l = allTaken; l.add ("MyPreset_New"); return l; }(),
                                                                                                               "MyPreset_New" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (PresetNaming::makeDefaultSaveName (c.currentIsUser, c.currentName, c.listed), c.expected) << c.what;
}

TEST (PresetNamingRules, WithoutAProcessorTheBarProposesMyPresetAndKnowsNoPresets)
{
    MenuBar bar;

    // With no processor, the bar proposes MyPreset, returns a base name unchanged and reports no
    // user preset.
    EXPECT_EQ (bar.getDefaultSaveName(), "MyPreset");
    EXPECT_EQ (bar.makeUniquePresetName ("Base"), "Base");
    EXPECT_FALSE (bar.userPresetExists ("Anything"));
}

TEST_F (PresetFlows, RenamingMovesTheFileAndTheCurrentPresetFollows)
{
    savePresetWithTight ("Old", 2.0f);

    bar.showRenameDialog ("Old");
    // Typed with blanks, the trimmed New is used throughout, and the file keeps the value 2.
    ASSERT_TRUE (OpenWindows::enterName ("Rename Preset", " New ", "Rename"));

    EXPECT_EQ (successMessage(), "Preset \"Old\" was renamed to \"New\".");
    EXPECT_EQ (fileNames(), juce::StringArray { "New.xml" });
    EXPECT_EQ (tightStoredIn ("New"), 2.0f);
    EXPECT_EQ (processor.getCurrentPresetName(), "New");
    EXPECT_EQ (label(), shownOnPresetButton ("New"));
}

TEST_F (PresetFlows, ARenameToABlankNameOrToTheSameNameInAnotherCaseIsNotAttempted)
{
    savePresetWithTight ("Lead", 2.0f);

    // Each name is either the same name ignoring case or blank once trimmed, so none opens a
    // question or message or changes a file. This includes " Lead ", which trims to Lead.
    for (const auto* newName : { "LEAD", "lead", "   ", "" , " Lead " })
    {
        SCOPED_TRACE (newName);
        bar.renamePreset ("Lead", newName);
        dispatchPendingMessages();
        EXPECT_TRUE (OpenWindows::alertWindows().empty());
    }

    EXPECT_EQ (fileNames(), juce::StringArray { "Lead.xml" });
}

TEST_F (PresetFlows, RenamingOntoAListedPresetReplacesItAndLeavesPresetsNamedLikeBackupsAlone)
{
    savePresetWithTight ("A", 1.0f);
    savePresetWithTight ("B", 2.0f);
    savePresetWithTight ("B__backup", 3.0f);
    savePresetWithTight ("B__backup1", 4.0f);
    // A factory preset is made current, so this rename leaves the current preset alone.
    processor.loadFactoryPreset ("Rock Stack");

    bar.renamePreset ("A", "B");
    ASSERT_TRUE (OpenWindows::answer ("Overwrite Preset?", "Overwrite"));

    EXPECT_EQ (successMessage(), "Preset \"A\" was renamed to \"B\".");
    // B.xml holds A's value 1, while names that look like backups of B keep their own files and
    // values.
    EXPECT_EQ (fileNames(), (juce::StringArray { "B.xml", "B__backup.xml", "B__backup1.xml" }));
    EXPECT_EQ (tightStoredIn ("B"), 1.0f);
    EXPECT_EQ (tightStoredIn ("B__backup"), 3.0f);
    EXPECT_EQ (tightStoredIn ("B__backup1"), 4.0f);
    EXPECT_EQ (processor.getCurrentPresetName(), "Rock Stack");
}

TEST_F (PresetFlows, RenamingOntoTheCurrentPresetLeavesNoPresetCurrent)
{
    savePresetWithTight ("A", 1.0f);
    savePresetWithTight ("B", 2.0f);

    // B, saved last, is the current preset. When A replaces it, no preset stays current and the
    // label reads Presets.
    bar.renamePreset ("A", "B");
    ASSERT_TRUE (OpenWindows::answer ("Overwrite Preset?", "Overwrite"));

    EXPECT_EQ (successMessage(), "Preset \"A\" was renamed to \"B\".");
    EXPECT_EQ (processor.getCurrentPresetName(), "Presets");
    EXPECT_FALSE (processor.isCurrentPresetUser());
    EXPECT_EQ (label(), shownOnPresetButton ("Presets"));
}

TEST_F (PresetFlows, WhenTheRenameFailsThePresetAskedAboutKeepsItsFileAndStaysCurrent)
{
    savePresetWithTight ("A", 1.0f);
    savePresetWithTight ("B", 2.0f);

    // The renamed preset's file goes while the question is open.
    bar.renamePreset ("A", "B");
    ASSERT_NE (OpenWindows::waitForAlertWindow ("Overwrite Preset?"), nullptr);
    // A.xml is removed by hand before Overwrite is answered.
    ASSERT_TRUE (config.presetsFolder().getChildFile ("A.xml").deleteFile());
    ASSERT_TRUE (OpenWindows::answer ("Overwrite Preset?", "Overwrite"));
    dispatchPendingMessages();

    EXPECT_TRUE (OpenWindows::alertWindows().empty()) << "a failure shows nothing";
    EXPECT_EQ (fileNames(), juce::StringArray { "B.xml" });
    // B.xml is untouched, still holding 2, and B is still the current preset.
    EXPECT_EQ (tightStoredIn ("B"), 2.0f);
    EXPECT_EQ (processor.getCurrentPresetName(), "B");
}

TEST_F (PresetFlows, RenamingOntoAListedPresetNamedInAnotherCaseReplacesIt)
{
    savePresetWithTight ("A", 1.0f);
    savePresetWithTight ("B", 2.0f);

    // b matches B ignoring case; the replacement is filed as typed, in b.xml, holding A's value 1.
    bar.renamePreset ("A", "b");
    ASSERT_TRUE (OpenWindows::answer ("Overwrite Preset?", "Overwrite"));

    EXPECT_EQ (successMessage(), "Preset \"A\" was renamed to \"b\".");
    EXPECT_EQ (fileNames(), juce::StringArray { "b.xml" });
    EXPECT_EQ (tightStoredIn ("b"), 1.0f);
}

TEST_F (PresetFlows, DeletingFromTheMenuAsksThenRemovesTheFileAndClearsTheCurrentPreset)
{
    savePresetWithTight ("Clean", 1.0f);
    savePresetWithTight ("Lead", 2.0f);

    // The menu is built before a result from it is handled; the result used here leads to the
    // question about deleting Lead.
    bar.createPresetMenu();
    bar.handlePresetMenuResult (8001);
    auto* question = OpenWindows::waitForAlertWindow ("Delete Preset?");
    ASSERT_NE (question, nullptr);
    EXPECT_EQ (OpenWindows::messageOf (*question), "Are you sure you want to delete \"Lead\"?");

    ASSERT_TRUE (OpenWindows::answer ("Delete Preset?", "Cancel"));
    // Cancel keeps both files.
    EXPECT_EQ (fileNames(), (juce::StringArray { "Clean.xml", "Lead.xml" }));

    bar.handlePresetMenuResult (8001);
    ASSERT_TRUE (OpenWindows::answer ("Delete Preset?", "Delete"));

    EXPECT_EQ (successMessage(), "Preset \"Lead\" has been deleted.");
    EXPECT_EQ (fileNames(), juce::StringArray { "Clean.xml" });
    // Lead, saved last, was current, so deleting it clears the current preset and the label reads
    // Presets.
    EXPECT_EQ (processor.getCurrentPresetName(), "Presets");
    EXPECT_EQ (label(), shownOnPresetButton ("Presets"));
}

TEST_F (PresetFlows, AFailedOperationShowsNoMessage)
{
    // Deleting a preset whose file has gone since the menu listed it.
    savePresetWithTight ("Gone", 1.0f);
    bar.showDeleteConfirmation ("Gone");
    // Gone.xml is removed while the question is open, so the confirmed delete finds no file.
    ASSERT_TRUE (config.presetsFolder().getChildFile ("Gone.xml").deleteFile());
    ASSERT_TRUE (OpenWindows::answer ("Delete Preset?", "Delete"));

    // Renaming a preset that is not there.
    bar.renamePreset ("Missing", "Other");

    // Pending messages are run after both failures; neither shows a window, and the folder is left
    // empty.
    dispatchPendingMessages();
    EXPECT_TRUE (OpenWindows::alertWindows().empty());
    EXPECT_TRUE (fileNames().isEmpty());
}
