/*
 * Tests the processor's user preset operations (save, load, rename, rename onto another preset,
 * delete, and listing) against a temporary config folder. The UserPresets fixture gives each test
 * a fresh folder and processor, and has helpers to write preset files by hand and list the
 * folder's file names. Several rules recur. A refused or failing operation leaves both the folder
 * contents and the processor snapshot unchanged. A typed name is mapped to a file name (for
 * example "Rock #1" becomes "Rock 1.xml"), but the typed name stays the current preset's name. A
 * hand-placed file is loaded, renamed and deleted only through the name it is listed under, even
 * when the mapping rule would send another name to the same file.
 */
#include "tests/support/DocumentsAtTheLimits.h"
#include "tests/support/FolderContents.h"
#include "tests/support/ParameterChangeProbe.h"
#include "tests/support/ProcessorSnapshot.h"
#include "tests/support/ScopedConfigFolder.h"
#include "tests/support/StringArrayPrinter.h"

#include <gtest/gtest.h>

namespace
{
    // Members are initialised in declaration order, so config exists before the processor is built
    // and before presets is read from it.
    struct UserPresets : ::testing::Test
    {
        ScopedConfigFolder config;
        VellicorAudioProcessor processor;
        const juce::File presets = config.presetsFolder();

        // Writes the given PARAM elements inside a PARAMETERS root, the same shape a save
        // produces.
        void writePreset (const juce::String& fileName, const juce::String& params) const
        {
            ASSERT_TRUE (presets.getChildFile (fileName).replaceWithText ("<PARAMETERS>" + params + "</PARAMETERS>"));
        }

        static juce::String param (const char* id, const char* value)
        {
            // The id and value are inserted without escaping, so tests can pass raw text such as
            // "3 dB" or an empty value.
            return juce::String ("<PARAM id=\"") + id + "\" value=\"" + value + "\"/>";
        }

        void removeAllPresetFiles() const
        {
            // Deletes only files directly in the folder (non-recursive), so each case of a looped
            // test starts from an empty folder.
            for (const auto& file : presets.findChildFiles (juce::File::findFiles, false, "*"))
                file.deleteFile();
        }

        juce::StringArray fileNames() const
        {
            juce::StringArray names;

            for (const auto& file : presets.findChildFiles (juce::File::findFiles, false, "*"))
                names.add (file.getFileName());

            // sort(false) is case-sensitive, so upper-case names come first: "Other.xml" sorts
            // before "b.xml".
            names.sort (false);
            return names;
        }
    };
}

TEST_F (UserPresets, ASavedFileHoldsAllElevenParametersOutputAndPowerIncluded)
{
    giveUnusualSettings (processor);
    ASSERT_TRUE (processor.saveUserPreset ("Complete"));

    const auto xml = juce::parseXML (presets.getChildFile ("Complete.xml"));
    ASSERT_NE (xml, nullptr);
    EXPECT_TRUE (xml->hasTagName ("PARAMETERS"));

    // A tree the parameter layout built holds its children by ascending id.
    juce::StringArray ids;
    for (auto* child : xml->getChildIterator())
    {
        ids.add (child->getStringAttribute ("id"));
        // Each stored value must equal the live parameter value, read back by the id the element
        // carries.
        EXPECT_FLOAT_EQ ((float) child->getDoubleAttribute ("value"),
                         processor.getParameterValue (child->getStringAttribute ("id")));
    }

    // All eleven ids in ascending order, including output and power, which a load handles
    // differently.
    EXPECT_EQ (ids, (juce::StringArray { "air", "bite", "body", "fizz", "mix", "mode",
                                         "output", "power", "room", "tight", "width" }));
}

TEST_F (UserPresets, LoadingKeepsTheCurrentOutputLevelAndTakesEverythingElseFromTheFile)
{
    giveUnusualSettings (processor);
    processor.setParameterValue (ParameterIds::output, 6.0f);
    // Captured after output is set to 6, so the saved file holds 6 dB.
    const auto saved = ProcessorSnapshot::of (processor);
    ASSERT_TRUE (processor.saveUserPreset ("Loud"));

    // Changes the state before the load, so the comparison shows what the load actually set.
    processor.loadFactoryPreset ("Cab Glue");
    processor.setParameterValue (ParameterIds::output, -3.0f);

    ASSERT_TRUE (processor.loadUserPreset ("Loud"));

    auto expected = saved;
    // Index 10 of the snapshot values is output: the load keeps the -3 set just before it instead
    // of the file's 6.
    expected.values[10] = -3.0f;
    expected.presetName = "Loud";
    expected.displayName = "Loud";
    // A loaded user preset is current under its own name with no modified mark.
    expected.presetIsUser = true;
    EXPECT_EQ (ProcessorSnapshot::of (processor), expected);

    const auto file = juce::parseXML (presets.getChildFile ("Loud.xml"));
    ASSERT_NE (file, nullptr);
    // The file still holds 6, so output is skipped on load, not left out on save.
    EXPECT_EQ (file->getChildByAttribute ("id", "output")->getDoubleAttribute ("value"), 6.0);
}

TEST_F (UserPresets, LoadingAMissingOrUnreadablePresetChangesNothing)
{
    // An unterminated element.
    writePreset ("Broken.xml", "<PARAM id=\"tight\"");
    // An empty file.
    ASSERT_TRUE (presets.getChildFile ("Empty.xml").create());
    // A bare ampersand in text after the root element closes.
    ASSERT_TRUE (presets.getChildFile ("Ampersand in text.xml").replaceWithText ("<PARAMETERS>" + param ("tight", "1") + "</PARAMETERS> R&B >"));
    // A bare ampersand inside an attribute value.
    ASSERT_TRUE (presets.getChildFile ("Ampersand in a value.xml").replaceWithText ("<PARAMETERS note=\"R&\">" + param ("tight", "1") + "</PARAMETERS>"));
    // Contains an element with a base64-prefixed attribute.
    writePreset ("Binary.xml", param ("tight", "1") + "<NOTE base64:data=\"-1.\"/>");

    // Read as they stand, but a save of either holds more than the limits
    // allow: the parameter left out, or the current preset on the root.
    ASSERT_TRUE (presets.getChildFile ("Full of elements.xml")
                     .replaceWithText (DocumentsAtTheLimits::fullOfElements (DocumentsAtTheLimits::parameters ("mix"))));
    ASSERT_TRUE (presets.getChildFile ("Full of attributes.xml").replaceWithText (DocumentsAtTheLimits::fullOfAttributes()));

    giveUnusualSettings (processor);
    const auto before = ProcessorSnapshot::of (processor);

    for (const auto* name : { "Missing", "Broken", "Empty", "Ampersand in text", "Ampersand in a value", "Binary",
                              "Full of elements", "Full of attributes" })
    {
        SCOPED_TRACE (name);
        // "Missing" has no file at all, and the others fail for their content. The outcome must be
        // the same: false, with nothing changed.
        EXPECT_FALSE (processor.loadUserPreset (name));
        EXPECT_EQ (ProcessorSnapshot::of (processor), before);
        // A failed load must not leave processing suspended.
        EXPECT_FALSE (processor.isSuspended());
    }
}

TEST_F (UserPresets, WhatALoadTakesSavesAsAFileThatLoadsTheSame)
{
    using namespace DocumentsAtTheLimits;

    const std::pair<const char*, juce::String> cases[] {
        { "every element taken, with no declaration", fullOfElements (parameters()) },
        { "entities that still load", withRootAttributes (" note=\"&lt;R&amp;B&gt; &#233;&#x41;&unknown;\"", parameters()) },
    };

    for (const auto& [name, text] : cases)
    {
        SCOPED_TRACE (name);
        ASSERT_TRUE (presets.getChildFile ("Case.xml").replaceWithText (text));
        giveUnusualSettings (processor);

        ASSERT_TRUE (processor.loadUserPreset ("Case"));
        const auto taken = ProcessorSnapshot::of (processor);
        // Saving what the load took gives the file that the rest of the loop reloads and compares.
        ASSERT_TRUE (processor.saveUserPreset ("Saved"));
        const auto saved = presets.getChildFile ("Saved.xml").loadFileAsString();

        giveUnusualSettings (processor);
        ASSERT_TRUE (processor.loadUserPreset ("Saved"));
        auto expected = taken;
        // Only the names change: the reload under "Saved" must give the same parameter values.
        expected.presetName = expected.displayName = "Saved";
        EXPECT_EQ (ProcessorSnapshot::of (processor), expected);

        ASSERT_TRUE (processor.saveUserPreset ("Saved"));
        // A second save of the reloaded state must be byte-identical to the first, so a save
        // followed by a load is stable.
        EXPECT_EQ (presets.getChildFile ("Saved.xml").loadFileAsString(), saved);
    }
}

TEST_F (UserPresets, AFileMissingSomeParametersLeavesThoseAtTheirCurrentValues)
{
    // Only tight and mix appear in the file.
    writePreset ("Partial.xml", param ("tight", "-5") + param ("mix", "33"));
    giveUnusualSettings (processor);
    auto expected = ProcessorSnapshot::of (processor);

    ASSERT_TRUE (processor.loadUserPreset ("Partial"));

    // In the snapshot values, index 2 is tight and index 9 is mix. Every other index keeps its
    // value from before the load.
    expected.values[2] = -5.0f;
    expected.values[9] = 33.0f;
    expected.presetName = expected.displayName = "Partial";
    EXPECT_EQ (ProcessorSnapshot::of (processor), expected);
}

TEST_F (UserPresets, AValueThatIsNotAFiniteNumberKeepsTheParametersCurrentValue)
{
    // Includes text, an empty value, hex, a unit suffix, and an incomplete exponent. "1e999"
    // overflows. "-1e39" is finite as a double but beyond float's range, and it still counts as
    // unreadable.
    const char* unreadable[] { "nan", "NaN", "inf", "-inf", "1e999", "-1e39", "loud", "", "0x10", "3 dB", "1e" };

    for (const auto* value : unreadable)
    {
        SCOPED_TRACE (value);
        // room sits in the same file and must still load. This shows that one bad value skips only
        // its own parameter.
        writePreset ("Odd.xml", param ("body", value) + param ("room", "44"));
        giveUnusualSettings (processor);
        const auto bodyBefore = processor.getParameterValue (ParameterIds::body);

        ASSERT_TRUE (processor.loadUserPreset ("Odd"));

        EXPECT_FLOAT_EQ (processor.getParameterValue (ParameterIds::body), bodyBefore);
        EXPECT_FLOAT_EQ (processor.getParameterValue (ParameterIds::room), 44.0f);
    }
}

TEST_F (UserPresets, ReadableValuesOutsideTheRangeAreLimitedToIt)
{
    // tight at 1e30 is clamped to its top of 12, width at -7 to its bottom of 0, and " 2 " with
    // surrounding spaces still reads as mode 2.
    writePreset ("Extreme.xml", param ("tight", "1e30") + param ("width", "-7") + param ("mode", " 2 "));

    ASSERT_TRUE (processor.loadUserPreset ("Extreme"));

    EXPECT_FLOAT_EQ (processor.getParameterValue (ParameterIds::tight), 12.0f);
    EXPECT_FLOAT_EQ (processor.getParameterValue (ParameterIds::width), 0.0f);
    EXPECT_EQ (processor.getModeIndex(), 2);
}

TEST_F (UserPresets, AFileWithAForeignRootStillLoads)
{
    // The root is not PARAMETERS, yet the PARAM children are still applied.
    ASSERT_TRUE (presets.getChildFile ("Foreign.xml").replaceWithText ("<OTHER>" + param ("fizz", "-2") + "</OTHER>"));

    ASSERT_TRUE (processor.loadUserPreset ("Foreign"));
    EXPECT_FLOAT_EQ (processor.getParameterValue (ParameterIds::fizz), -2.0f);
    EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Foreign");
}

TEST_F (UserPresets, LoadingSuspendsProcessingWhileTheTreeIsReplaced)
{
    // Stores the starting state, then moves away from it so that loading "Quiet" has to change
    // parameters.
    ASSERT_TRUE (processor.saveUserPreset ("Quiet"));
    processor.loadFactoryPreset ("Lead Lift");

    bool alwaysSuspended = true;
    // The probe runs this on every parameter change and clears alwaysSuspended if any change
    // happens while processing is not suspended.
    ParameterChangeProbe probe (processor, [&] (const juce::String&) { alwaysSuspended &= processor.isSuspended(); });

    ASSERT_TRUE (processor.loadUserPreset ("Quiet"));

    // Without at least one change, alwaysSuspended would stay true without checking anything.
    EXPECT_GT (probe.changes, 0);
    EXPECT_TRUE (alwaysSuspended);
    // Suspension ends once the load returns.
    EXPECT_FALSE (processor.isSuspended());
}

TEST_F (UserPresets, SavingMapsTheNameToAFileButKeepsTheNameAsTyped)
{
    ASSERT_TRUE (processor.saveUserPreset ("Rock #1"));

    // "#" is dropped when mapping the name to a file.
    EXPECT_EQ (fileNames(), juce::StringArray { "Rock 1.xml" });
    // The list shows the file's name, not the name as typed.
    EXPECT_EQ (processor.getUserPresetNames(), juce::StringArray { "Rock 1" });
    EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Rock #1");
    EXPECT_TRUE (processor.isCurrentPresetUser());

    // "Rock 1" names the same file but not the current preset.
    ASSERT_TRUE (processor.renameUserPreset ("Rock 1", "Rock 2"));
    // The rename went through via the file name, but the current preset keeps its typed name, and
    // deleting does not reset it either.
    EXPECT_EQ (processor.getCurrentPresetName(), "Rock #1");
    ASSERT_TRUE (processor.deleteUserPreset ("Rock 2"));
    EXPECT_EQ (processor.getCurrentPresetName(), "Rock #1");
    EXPECT_TRUE (processor.isCurrentPresetUser());
}

TEST_F (UserPresets, SavingOverAnExistingPresetReplacesItAndMakesItCurrent)
{
    processor.setParameterValue (ParameterIds::air, -6.0f);
    // The first save stores air at -6.
    ASSERT_TRUE (processor.saveUserPreset ("Same"));
    processor.loadFactoryPreset ("Rock Stack");
    processor.setParameterValue (ParameterIds::air, 7.0f);

    // Saving under an existing name overwrites that file and makes the name current again.
    ASSERT_TRUE (processor.saveUserPreset ("Same"));

    EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Same");
    processor.setParameterValue (ParameterIds::air, 0.0f);
    ASSERT_TRUE (processor.loadUserPreset ("Same"));
    // Reading 7 back shows the second save replaced the file's contents.
    EXPECT_FLOAT_EQ (processor.getParameterValue (ParameterIds::air), 7.0f);
}

TEST_F (UserPresets, AFailedSaveLeavesTheCurrentPresetAsItWas)
{
    ASSERT_TRUE (presets.deleteRecursively());
    // A plain file now sits where the folder should be, so writing a preset inside it fails.
    ASSERT_TRUE (presets.replaceWithText ("a file where the folder belongs"));
    processor.loadFactoryPreset ("Cab Glue");
    processor.setParameterValue (ParameterIds::mix, 1.0f);

    EXPECT_FALSE (processor.saveUserPreset ("Nowhere"));
    // The " *" mark remains from the change to mix after loading the factory preset, so the failed
    // save did not make "Nowhere" current.
    EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Cab Glue *");
    EXPECT_FALSE (processor.isCurrentPresetUser());
}

TEST_F (UserPresets, DeletingTheCurrentUserPresetResetsTheCurrentPreset)
{
    ASSERT_TRUE (processor.saveUserPreset ("Rock 1"));

    EXPECT_TRUE (processor.deleteUserPreset ("Rock 1"));
    EXPECT_TRUE (fileNames().isEmpty());
    // With no current preset, the display falls back to "Presets" and the preset is no longer a
    // user one.
    EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Presets");
    EXPECT_FALSE (processor.isCurrentPresetUser());
}

TEST_F (UserPresets, PresetsWhoseNamesDifferOnlyInCaseAreActedOnApart)
{
    // Placed by hand: this file system keeps both. Acting on one must
    // neither touch the other nor re-point the current preset.
    writePreset ("rock 1.xml", param ("tight", "1"));
    // Same name apart from case. This one holds tight 2 and is the one loaded next.
    writePreset ("Rock 1.xml", param ("tight", "2"));
    ASSERT_TRUE (processor.loadUserPreset ("Rock 1"));
    EXPECT_EQ (processor.getParameterValue (ParameterIds::tight), 2.0f);
    // Marks the current preset as modified, so the display reads "Rock 1 *" from here on.
    processor.setParameterValue (ParameterIds::fizz, 0.0f);

    // Acts on the lower-case file only. The current "Rock 1" keeps its name and its mark.
    EXPECT_TRUE (processor.renameUserPreset ("rock 1", "other"));
    EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Rock 1 *");
    EXPECT_TRUE (processor.deleteUserPreset ("other"));
    EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Rock 1 *");
    // Only the upper-case file is left. The renamed and then deleted one is gone.
    EXPECT_EQ (fileNames(), juce::StringArray { "Rock 1.xml" });

    // Once one is left, the other case still names no preset: here it is
    // another preset's name, and that preset has gone.
    EXPECT_FALSE (processor.deleteUserPreset ("ROCK 1"));
    EXPECT_FALSE (processor.loadUserPreset ("rock 1"));
    EXPECT_EQ (fileNames(), juce::StringArray { "Rock 1.xml" });
    // The exact name still reaches its own file, and deleting the current preset resets the
    // display.
    EXPECT_TRUE (processor.deleteUserPreset ("Rock 1"));
    EXPECT_TRUE (fileNames().isEmpty());
    EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Presets");
}

TEST_F (UserPresets, HandPlacedPresetsAreLoadedRenamedAndDeletedThroughTheirOwnFilesOnly)
{
    // Files as users download or copy them, with names the file-name rule
    // would not give. Pairs such as "Crunch v1.2" and "Crunch v12" fall on
    // one file name under that rule; each must still reach only its own.
    struct Placed { const char* fileName; const char* listedAs; const char* tight; };
    // Each file holds a different tight value, so a load shows exactly which file it read.
    const Placed placed[] {
        { "Lead (Bright).xml",  "Lead (Bright)",  "1" },
        { "Lead Bright.xml",    "Lead Bright",    "2" },
        { "Bob's Lead.xml",     "Bob's Lead",     "3" },
        { "Crunch v1.2.xml",    "Crunch v1.2",    "4" },
        { "Crunch v12.xml",     "Crunch v12",     "5" },
        { "Rhythm & Blues.xml", "Rhythm & Blues", "6" },
        { "50% Mix.xml",        "50% Mix",        "7" },
        { "Shout.XML",          "Shout",          "8" },   // listed here, so it must load
        { "a.b.xml",            "a.b",            "9" },
    };

    // Rebuilds the whole folder. It runs before each operation, because every rename or delete
    // changes the folder.
    const auto placeAll = [&]
    {
        removeAllPresetFiles();

        for (const auto& p : placed)
            writePreset (p.fileName, param ("tight", p.tight));
    };

    // Records the name and text of every placed file except the one being acted on, to show that
    // the others stay untouched.
    const auto contentsBesides = [&] (const juce::String& fileName)
    {
        juce::StringArray contents;

        for (const auto& p : placed)
            if (fileName != p.fileName)
                contents.add (juce::String (p.fileName) + ": " + presets.getChildFile (p.fileName).loadFileAsString());

        return contents;
    };

    placeAll();
    // Sorted ignoring case, with the upper-case ".XML" extension removed like ".xml".
    EXPECT_EQ (processor.getUserPresetNames(),
               (juce::StringArray { "50% Mix", "a.b", "Bob's Lead", "Crunch v1.2", "Crunch v12",
                                    "Lead (Bright)", "Lead Bright", "Rhythm & Blues", "Shout" }));

    for (const auto& p : placed)
    {
        SCOPED_TRACE (p.listedAs);
        placeAll();
        const auto others = contentsBesides (p.fileName);

        ASSERT_TRUE (processor.loadUserPreset (p.listedAs));
        // The value must match the file placed under this listed name, not the file the mapping
        // rule would choose.
        EXPECT_EQ (processor.getParameterValue (ParameterIds::tight), juce::String (p.tight).getFloatValue());
        EXPECT_EQ (processor.getCurrentPresetName(), p.listedAs);

        ASSERT_TRUE (processor.renameUserPreset (p.listedAs, "Moved"));
        EXPECT_FALSE (presets.getChildFile (p.fileName).exists());
        // The moved file keeps the exact text it was written with, so a rename moves the file
        // rather than writing it again.
        EXPECT_EQ (presets.getChildFile ("Moved.xml").loadFileAsString(), "<PARAMETERS>" + param ("tight", p.tight) + "</PARAMETERS>");
        EXPECT_EQ (contentsBesides (p.fileName), others);
        EXPECT_EQ (processor.getCurrentPresetName(), "Moved");

        placeAll();
        ASSERT_TRUE (processor.deleteUserPreset (p.listedAs));
        EXPECT_FALSE (presets.getChildFile (p.fileName).exists());
        EXPECT_EQ (contentsBesides (p.fileName), others);
    }
}

TEST_F (UserPresets, SavingOverAListedPresetLeavesOneFileHoldingTheNewValues)
{
    // placedFile exists before the save, and savedFile is the only file expected for that preset
    // afterwards.
    struct Case { const char* name; const char* placedFile; const char* savedFile; };
    const Case cases[] {
        { "Lead",          "Lead.xml",          "Lead.xml" },
        // Filed as typed, as a file system that ignores case would.
        { "lead",          "Lead.xml",          "lead.xml" },
        { "Shout",         "Shout.XML",         "Shout.xml" },
        { "rock #1",       "Rock 1.xml",        "rock 1.xml" },
        // The file the name is listed from, never the one the rule gives.
        { "Lead (Bright)", "Lead (Bright).xml", "Lead (Bright).xml" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);

        removeAllPresetFiles();

        writePreset (c.placedFile, param ("tight", "1"));
        // A bystander: "Lead Bright.xml" is the file that "Lead (Bright)" maps to under the rule,
        // so a save of that name must not overwrite it.
        writePreset ("Lead Bright.xml", param ("tight", "2"));
        const auto bystander = presets.getChildFile ("Lead Bright.xml").loadFileAsString();
        // The save stores tight at 6, which the reload below must return.
        processor.setParameterValue (ParameterIds::tight, 6.0f);

        // For "lead" the existing "Lead.xml" goes away and "lead.xml" takes its place. Each case
        // ends with a single file for the preset.
        ASSERT_TRUE (processor.saveUserPreset (c.name));

        juce::StringArray expectedFiles { "Lead Bright.xml", c.savedFile };
        expectedFiles.sort (false);
        // Exactly two files remain, so the placed file did not survive alongside the newly saved
        // one.
        EXPECT_EQ (fileNames(), expectedFiles);
        EXPECT_EQ (presets.getChildFile ("Lead Bright.xml").loadFileAsString(), bystander);

        // Loaded by the name it is now listed under.
        processor.setParameterValue (ParameterIds::tight, 0.0f);
        // Loads by the file name without its extension, which is the name the preset is now listed
        // under.
        ASSERT_TRUE (processor.loadUserPreset (presets.getChildFile (c.savedFile).getFileNameWithoutExtension()));
        EXPECT_EQ (processor.getParameterValue (ParameterIds::tight), 6.0f);
    }
}

TEST_F (UserPresets, RenamingTheCurrentPresetMakesTheNewNameCurrentWithoutTheMark)
{
    ASSERT_TRUE (processor.saveUserPreset ("Draft"));
    // Modifies the current preset, which adds the " *" mark.
    processor.setParameterValue (ParameterIds::width, 10.0f);
    ASSERT_EQ (processor.getCurrentPresetDisplayName(), "Draft *");

    // The new name maps to "Final 2.xml", while the display keeps the typed "Final #2".
    ASSERT_TRUE (processor.renameUserPreset ("Draft", "Final #2"));

    EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Final #2");
    EXPECT_TRUE (processor.isCurrentPresetUser());
    EXPECT_EQ (fileNames(), juce::StringArray { "Final 2.xml" });
}

TEST_F (UserPresets, RefusedRenamesAndDeletesChangeNothing)
{
    ASSERT_TRUE (processor.saveUserPreset ("Taken"));
    ASSERT_TRUE (processor.saveUserPreset ("Mine"));
    processor.setParameterValue (ParameterIds::bite, 0.0f);
    const auto filesBefore = fileNames();
    const auto before = ProcessorSnapshot::of (processor);

    // Refused: the target name is already taken.
    EXPECT_FALSE (processor.renameUserPreset ("Mine", "Taken"));
    // Refused: the new name is only whitespace.
    EXPECT_FALSE (processor.renameUserPreset ("Mine", "  "));
    // Refused: no preset has the source name.
    EXPECT_FALSE (processor.renameUserPreset ("Missing", "Fresh"));
    EXPECT_FALSE (processor.deleteUserPreset ("Missing"));

    EXPECT_EQ (fileNames(), filesBefore);
    // The processor's state, including the modification to bite after the last save, is unchanged
    // by the refusals.
    EXPECT_EQ (ProcessorSnapshot::of (processor), before);
}

TEST_F (UserPresets, AreListedSortedIgnoringCase)
{
    for (const auto* name : { "beta", "Alpha", "Gamma" })
        ASSERT_TRUE (processor.saveUserPreset (name));

    // A case-sensitive sort would put "beta" last.
    EXPECT_EQ (processor.getUserPresetNames(), (juce::StringArray { "Alpha", "beta", "Gamma" }));
}

TEST_F (UserPresets, ANameWhosePresetHasGoneReachesNoOtherPreset)
{
    // Each gone preset leaves behind one its name might be taken for: the
    // one its file-name form falls on, or one that differs only in case,
    // which is another preset where file names tell case apart.
    struct Case { const char* gone; const char* left; };
    // Only "left" is on disk. "gone" has never been saved, so every operation on it must be
    // refused.
    const Case cases[] {
        { "Crunch v1.2",   "Crunch v12" },
        { "Lead (Bright)", "Lead Bright" },
        { "Rock #1",       "Rock 1" },
        { "Rock 1",        "rock 1" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.gone);
        removeAllPresetFiles();
        writePreset (juce::String (c.left) + ".xml", param ("tight", "5"));
        writePreset ("Other.xml", param ("tight", "6"));
        // Starting from a factory preset gives a known current preset that none of the refused
        // operations may replace.
        processor.loadFactoryPreset ("Cab Glue");
        const auto files = readFolderContents (presets);
        const auto before = ProcessorSnapshot::of (processor);

        EXPECT_FALSE (processor.loadUserPreset (c.gone));
        EXPECT_FALSE (processor.deleteUserPreset (c.gone));
        EXPECT_FALSE (processor.renameUserPreset (c.gone, "Moved"));
        // The last argument names the preset to be replaced, as in the next test. The source does
        // not exist, so nothing happens.
        EXPECT_FALSE (processor.renameUserPresetOver (c.gone, "Other", "Other"));

        // The folder must be byte-for-byte the same, in names and in contents.
        EXPECT_EQ (readFolderContents (presets), files);
        EXPECT_EQ (ProcessorSnapshot::of (processor), before);
    }
}

TEST_F (UserPresets, RenamingOntoAPresetReplacesItInOneStepAndTheCurrentPresetFollows)
{
    struct Case
    {
        const char* what;
        const char* current;
        const char* expectedCurrent;
        bool expectedUser;
    };

    // Each case sets a different current preset before "A" is renamed to "b" over "B".
    const Case cases[] {
        { "the renamed preset is current",  "A",       "b",          true },
        { "the replaced preset is current", "B",       "Presets",    false },
        // Saved as typed, "B!" lives in "B.xml".
        { "the replaced preset is current under its typed name", "B!", "Presets", false },
        { "another preset is current",      "Other",   "Other",      true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        removeAllPresetFiles();
        writePreset ("A.xml", param ("tight", "1"));
        writePreset ("B.xml", param ("tight", "2"));
        writePreset ("Other.xml", param ("tight", "3"));
        const auto a = presets.getChildFile ("A.xml").loadFileAsString();
        const auto other = presets.getChildFile ("Other.xml").loadFileAsString();
        // Sets the case's current preset name directly, without a load.
        processor.setCurrentPresetInfo (c.current, true, true);

        // Renames "A" to "b" and, in the same call, removes "B", the preset being replaced.
        ASSERT_TRUE (processor.renameUserPresetOver ("A", "b", "B"));

        // "A.xml" and "B.xml" are both gone. "b.xml" now holds A's text, and "Other.xml" sorts
        // first under the case-sensitive order.
        EXPECT_EQ (fileNames(), (juce::StringArray { "Other.xml", "b.xml" }));
        EXPECT_EQ (presets.getChildFile ("b.xml").loadFileAsString(), a);
        EXPECT_EQ (presets.getChildFile ("Other.xml").loadFileAsString(), other);
        // The current preset follows the renamed one. If the replaced preset was current, under
        // either name, the display falls back to "Presets". An unrelated current preset stays.
        EXPECT_EQ (processor.getCurrentPresetName(), c.expectedCurrent);
        EXPECT_EQ (processor.isCurrentPresetUser(), c.expectedUser);
    }
}
