#include "tests/support/ParameterChangeProbe.h"
#include "tests/support/ProcessorSnapshot.h"
#include "tests/support/ScopedConfigFolder.h"
#include "tests/support/StringArrayPrinter.h"

#include <gtest/gtest.h>

namespace
{
    struct UserPresets : ::testing::Test
    {
        ScopedConfigFolder config;
        VellicorAudioProcessor processor;
        const juce::File presets = config.presetsFolder();

        void writePreset (const juce::String& fileName, const juce::String& params) const
        {
            ASSERT_TRUE (presets.getChildFile (fileName).replaceWithText ("<PARAMETERS>" + params + "</PARAMETERS>"));
        }

        static juce::String param (const char* id, const char* value)
        {
            return juce::String ("<PARAM id=\"") + id + "\" value=\"" + value + "\"/>";
        }

        juce::StringArray fileNames() const
        {
            juce::StringArray names;

            for (const auto& file : presets.findChildFiles (juce::File::findFiles, false, "*"))
                names.add (file.getFileName());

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
        EXPECT_FLOAT_EQ ((float) child->getDoubleAttribute ("value"),
                         processor.getParameterValue (child->getStringAttribute ("id")));
    }

    EXPECT_EQ (ids, (juce::StringArray { "air", "bite", "body", "fizz", "mix", "mode",
                                         "output", "power", "room", "tight", "width" }));
}

TEST_F (UserPresets, LoadingKeepsTheCurrentOutputLevelAndTakesEverythingElseFromTheFile)
{
    giveUnusualSettings (processor);
    processor.setParameterValue (ParameterIds::output, 6.0f);
    const auto saved = ProcessorSnapshot::of (processor);
    ASSERT_TRUE (processor.saveUserPreset ("Loud"));

    processor.loadFactoryPreset ("Cab Glue");
    processor.setParameterValue (ParameterIds::output, -3.0f);

    ASSERT_TRUE (processor.loadUserPreset ("Loud"));

    auto expected = saved;
    expected.values[10] = -3.0f;
    expected.presetName = "Loud";
    expected.displayName = "Loud";
    expected.presetIsUser = true;
    EXPECT_EQ (ProcessorSnapshot::of (processor), expected);

    const auto file = juce::parseXML (presets.getChildFile ("Loud.xml"));
    ASSERT_NE (file, nullptr);
    EXPECT_EQ (file->getChildByAttribute ("id", "output")->getDoubleAttribute ("value"), 6.0);
}

TEST_F (UserPresets, LoadingAMissingOrUnreadablePresetChangesNothing)
{
    writePreset ("Broken.xml", "<PARAM id=\"tight\"");
    ASSERT_TRUE (presets.getChildFile ("Empty.xml").create());
    giveUnusualSettings (processor);
    const auto before = ProcessorSnapshot::of (processor);

    for (const auto* name : { "Missing", "Broken", "Empty" })
    {
        SCOPED_TRACE (name);
        EXPECT_FALSE (processor.loadUserPreset (name));
        EXPECT_EQ (ProcessorSnapshot::of (processor), before);
        EXPECT_FALSE (processor.isSuspended());
    }
}

TEST_F (UserPresets, AFileMissingSomeParametersLeavesThoseAtTheirCurrentValues)
{
    writePreset ("Partial.xml", param ("tight", "-5") + param ("mix", "33"));
    giveUnusualSettings (processor);
    auto expected = ProcessorSnapshot::of (processor);

    ASSERT_TRUE (processor.loadUserPreset ("Partial"));

    expected.values[2] = -5.0f;
    expected.values[9] = 33.0f;
    expected.presetName = expected.displayName = "Partial";
    EXPECT_EQ (ProcessorSnapshot::of (processor), expected);
}

TEST_F (UserPresets, AValueThatIsNotAFiniteNumberKeepsTheParametersCurrentValue)
{
    const char* unreadable[] { "nan", "NaN", "inf", "-inf", "1e999", "-1e39", "loud", "", "0x10", "3 dB", "1e" };

    for (const auto* value : unreadable)
    {
        SCOPED_TRACE (value);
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
    writePreset ("Extreme.xml", param ("tight", "1e30") + param ("width", "-7") + param ("mode", " 2 "));

    ASSERT_TRUE (processor.loadUserPreset ("Extreme"));

    EXPECT_FLOAT_EQ (processor.getParameterValue (ParameterIds::tight), 12.0f);
    EXPECT_FLOAT_EQ (processor.getParameterValue (ParameterIds::width), 0.0f);
    EXPECT_EQ (processor.getModeIndex(), 2);
}

TEST_F (UserPresets, AFileWithAForeignRootStillLoads)
{
    ASSERT_TRUE (presets.getChildFile ("Foreign.xml").replaceWithText ("<OTHER>" + param ("fizz", "-2") + "</OTHER>"));

    ASSERT_TRUE (processor.loadUserPreset ("Foreign"));
    EXPECT_FLOAT_EQ (processor.getParameterValue (ParameterIds::fizz), -2.0f);
    EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Foreign");
}

TEST_F (UserPresets, LoadingSuspendsProcessingWhileTheTreeIsReplaced)
{
    ASSERT_TRUE (processor.saveUserPreset ("Quiet"));
    processor.loadFactoryPreset ("Lead Lift");

    bool alwaysSuspended = true;
    ParameterChangeProbe probe (processor, [&] (const juce::String&) { alwaysSuspended &= processor.isSuspended(); });

    ASSERT_TRUE (processor.loadUserPreset ("Quiet"));

    EXPECT_GT (probe.changes, 0);
    EXPECT_TRUE (alwaysSuspended);
    EXPECT_FALSE (processor.isSuspended());
}

TEST_F (UserPresets, SavingMapsTheNameToAFileButKeepsTheNameAsTyped)
{
    ASSERT_TRUE (processor.saveUserPreset ("Rock #1"));

    EXPECT_EQ (fileNames(), juce::StringArray { "Rock 1.xml" });
    EXPECT_EQ (processor.getUserPresetNames(), juce::StringArray { "Rock 1" });
    EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Rock #1");
    EXPECT_TRUE (processor.isCurrentPresetUser());

    // "Rock 1" names the same file but not the current preset.
    ASSERT_TRUE (processor.renameUserPreset ("Rock 1", "Rock 2"));
    EXPECT_EQ (processor.getCurrentPresetName(), "Rock #1");
    ASSERT_TRUE (processor.deleteUserPreset ("Rock 2"));
    EXPECT_EQ (processor.getCurrentPresetName(), "Rock #1");
    EXPECT_TRUE (processor.isCurrentPresetUser());
}

TEST_F (UserPresets, SavingOverAnExistingPresetReplacesItAndMakesItCurrent)
{
    processor.setParameterValue (ParameterIds::air, -6.0f);
    ASSERT_TRUE (processor.saveUserPreset ("Same"));
    processor.loadFactoryPreset ("Rock Stack");
    processor.setParameterValue (ParameterIds::air, 7.0f);

    ASSERT_TRUE (processor.saveUserPreset ("Same"));

    EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Same");
    processor.setParameterValue (ParameterIds::air, 0.0f);
    ASSERT_TRUE (processor.loadUserPreset ("Same"));
    EXPECT_FLOAT_EQ (processor.getParameterValue (ParameterIds::air), 7.0f);
}

TEST_F (UserPresets, AFailedSaveLeavesTheCurrentPresetAsItWas)
{
    ASSERT_TRUE (presets.deleteRecursively());
    ASSERT_TRUE (presets.replaceWithText ("a file where the folder belongs"));
    processor.loadFactoryPreset ("Cab Glue");
    processor.setParameterValue (ParameterIds::mix, 1.0f);

    EXPECT_FALSE (processor.saveUserPreset ("Nowhere"));
    EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Cab Glue *");
    EXPECT_FALSE (processor.isCurrentPresetUser());
}

TEST_F (UserPresets, DeletingTheCurrentUserPresetResetsTheCurrentPreset)
{
    ASSERT_TRUE (processor.saveUserPreset ("Rock 1"));

    EXPECT_TRUE (processor.deleteUserPreset ("Rock 1"));
    EXPECT_TRUE (fileNames().isEmpty());
    EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Presets");
    EXPECT_FALSE (processor.isCurrentPresetUser());
}

TEST_F (UserPresets, DeleteAndRenameTellPresetsApartByLetterCaseAsTheFileSystemDoes)
{
    // Here "rock 1" and "Rock 1" are two files; acting on one must neither
    // touch the other nor re-point the current preset.
    ASSERT_TRUE (processor.saveUserPreset ("rock 1"));
    ASSERT_TRUE (processor.saveUserPreset ("Rock 1"));
    processor.setParameterValue (ParameterIds::fizz, 0.0f);

    EXPECT_TRUE (processor.renameUserPreset ("rock 1", "other"));
    EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Rock 1 *");

    EXPECT_FALSE (processor.deleteUserPreset ("rock 1"));
    EXPECT_TRUE (processor.deleteUserPreset ("other"));
    EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Rock 1 *");
    EXPECT_EQ (fileNames(), juce::StringArray { "Rock 1.xml" });
}

TEST_F (UserPresets, RenamingTheCurrentPresetMakesTheNewNameCurrentWithoutTheMark)
{
    ASSERT_TRUE (processor.saveUserPreset ("Draft"));
    processor.setParameterValue (ParameterIds::width, 10.0f);
    ASSERT_EQ (processor.getCurrentPresetDisplayName(), "Draft *");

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

    EXPECT_FALSE (processor.renameUserPreset ("Mine", "Taken"));
    EXPECT_FALSE (processor.renameUserPreset ("Mine", "  "));
    EXPECT_FALSE (processor.renameUserPreset ("Missing", "Fresh"));
    EXPECT_FALSE (processor.deleteUserPreset ("Missing"));

    EXPECT_EQ (fileNames(), filesBefore);
    EXPECT_EQ (ProcessorSnapshot::of (processor), before);
}

TEST_F (UserPresets, AreListedSortedIgnoringCase)
{
    for (const auto* name : { "beta", "Alpha", "Gamma" })
        ASSERT_TRUE (processor.saveUserPreset (name));

    EXPECT_EQ (processor.getUserPresetNames(), (juce::StringArray { "Alpha", "beta", "Gamma" }));
}
