/*
 * Checks the factory presets against a table typed here: their listing order, the values each one
 * loads, the fallback for a name that matches no row, and the reload that clears the mark. The
 * fixture gives each test a ScopedConfigFolder and a processor. Most loops first call
 * giveUnusualSettings, so a value the load fails to set would show up as the wrong value. The last
 * test uses a ParameterChangeProbe to check the processor's suspended state at every parameter
 * change during a load.
 */
#include "tests/support/ParameterChangeProbe.h"
#include "tests/support/ProcessorSnapshot.h"
#include "tests/support/ScopedConfigFolder.h"
#include "tests/support/StringArrayPrinter.h"

#include <gtest/gtest.h>

namespace
{
    struct Row
    {
        const char* name;
        float mode, tight, body, bite, fizz, air, width, room, mix;
    };

    // The factory table as the product defines it, typed here independently
    // of the plug-in's own copy.
    const Row expectedRows[] {
        { "Studio Tight",  0, 4,   1,    2.5f, 5,    1.5f, 104, 14, 78 },
        { "Rock Stack",    1, 3,   3.5f, 5,    4,    0.5f, 114, 20, 74 },
        { "Modern Chugs",  2, 7.5f, 1,   6,    6,    0,     96,  8, 82 },
        { "Airy Leads",    0, 1,   2.5f, 4,    2,    4.5f, 130, 28, 72 },
        { "Wide Cleans",   0, 2,   2,    1.5f, 1,    3,    156, 24, 68 },
        { "Fuzz Tamer",    1, 2,   2.5f, -1,   8,    -1,   100, 10, 76 },
        { "Dense Rhythm",  1, 4,   4.5f, 3,    4.5f, 0,    110, 18, 84 },
        { "Amp Finish",    1, 3,   2.5f, 4,    4.5f, 1.5f, 120, 25, 70 },
        { "Cab Glue",      0, 2.5f, 3.5f, 1.5f, 3,   1,    102, 12, 80 },
        { "Edge Driver",   2, 4.5f, 1.5f, 6.5f, 2.5f, 1.5f, 108, 10, 77 },
        { "Low End Focus", 1, 6,   -0.5f, 2,   3,    -0.5f, 98,  6, 82 },
        { "Scooped Width", 0, 2.5f, -1.5f, 3,  2,    2.5f, 148, 20, 66 },
        { "Lead Lift",     0, 1.5f, 3,   5.5f, 1.5f, 5,    124, 18, 74 },
        { "Dark 4x12",     1, 3.5f, 2.5f, 1,   6.5f, -2.5f, 100, 14, 79 },
    };

    // Found by position, so reordering expectedRows must keep Amp Finish at index 7.
    const Row& ampFinish = expectedRows[7];

    // Power is expected to be 1 for every row because loading switches it on. Output has no
    // column, since loading leaves it alone.
    void expectRowValues (VellicorAudioProcessor& p, const Row& row)
    {
        EXPECT_FLOAT_EQ (p.getParameterValue (ParameterIds::power), 1.0f);
        EXPECT_FLOAT_EQ (p.getParameterValue (ParameterIds::mode),  row.mode);
        EXPECT_FLOAT_EQ (p.getParameterValue (ParameterIds::tight), row.tight);
        EXPECT_FLOAT_EQ (p.getParameterValue (ParameterIds::body),  row.body);
        EXPECT_FLOAT_EQ (p.getParameterValue (ParameterIds::bite),  row.bite);
        EXPECT_FLOAT_EQ (p.getParameterValue (ParameterIds::fizz),  row.fizz);
        EXPECT_FLOAT_EQ (p.getParameterValue (ParameterIds::air),   row.air);
        EXPECT_FLOAT_EQ (p.getParameterValue (ParameterIds::width), row.width);
        EXPECT_FLOAT_EQ (p.getParameterValue (ParameterIds::room),  row.room);
        EXPECT_FLOAT_EQ (p.getParameterValue (ParameterIds::mix),   row.mix);
    }

    struct FactoryPresets : ::testing::Test
    {
        ScopedConfigFolder config;
        VellicorAudioProcessor processor;
    };
}

TEST_F (FactoryPresets, AreListedInTableOrder)
{
    juce::StringArray expected;

    for (const auto& row : expectedRows)
        expected.add (row.name);

    EXPECT_EQ (processor.getFactoryPresetNames(), expected);
}

TEST_F (FactoryPresets, EveryRowLoadsItsValuesSwitchesPowerOnAndLeavesOutputAlone)
{
    for (const auto& row : expectedRows)
    {
        SCOPED_TRACE (row.name);
        giveUnusualSettings (processor);

        processor.loadFactoryPreset (row.name);

        expectRowValues (processor, row);
        // Output must keep the value it had before the load.
        EXPECT_FLOAT_EQ (processor.getParameterValue (ParameterIds::output), -4.5f);
        EXPECT_EQ (processor.getCurrentPresetDisplayName(), row.name);
        EXPECT_FALSE (processor.isCurrentPresetUser());
    }
}

TEST_F (FactoryPresets, AmpFinishHoldsTheParameterDefaults)
{
    // A processor that is constructed and never touched supplies the parameter defaults to compare
    // against.
    const VellicorAudioProcessor untouched;
    processor.loadFactoryPreset ("Amp Finish");

    for (auto* id : ParameterIds::inHostOrder)
    {
        SCOPED_TRACE (id);
        EXPECT_FLOAT_EQ (processor.getParameterValue (id), untouched.getParameterValue (id));
    }
}

TEST_F (FactoryPresets, ANameThatMatchesNoRowAppliesAmpFinishAndIsKeptAsPassed)
{
    struct Case { juce::String passed, currentName; };
    // Matching is exact, so a change of case or any extra blank falls back to Amp Finish while the
    // name is stored just as it was passed. An empty name reads back as "Presets".
    const Case cases[] {
        { "rock stack",  "rock stack" },
        { "Rock Stack ", "Rock Stack " },
        { " Rock Stack", " Rock Stack" },
        { "No Such Preset", "No Such Preset" },
        { "", "Presets" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.passed);
        giveUnusualSettings (processor);

        processor.loadFactoryPreset (c.passed);

        expectRowValues (processor, ampFinish);
        EXPECT_EQ (processor.getCurrentPresetName(), c.currentName);
        EXPECT_EQ (processor.getCurrentPresetDisplayName(), c.currentName);
        EXPECT_FALSE (processor.isCurrentPresetUser());
    }
}

TEST_F (FactoryPresets, LoadingTheCurrentPresetAgainRestoresItsValuesAndClearsTheMark)
{
    processor.loadFactoryPreset ("Edge Driver");
    // -12 differs from Edge Driver's 6.5 for bite, so the preset is marked before the reload.
    processor.setParameterValue (ParameterIds::bite, -12.0f);
    ASSERT_EQ (processor.getCurrentPresetDisplayName(), "Edge Driver *");

    processor.loadFactoryPreset ("Edge Driver");

    EXPECT_FLOAT_EQ (processor.getParameterValue (ParameterIds::bite), 6.5f);
    EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Edge Driver");
}

TEST_F (FactoryPresets, LoadingDoesNotSuspendProcessing)
{
    bool everSuspended = false;
    // Runs on every parameter change; |= keeps the flag set once any change sees processing
    // suspended.
    ParameterChangeProbe probe (processor, [&] (const juce::String&) { everSuspended |= processor.isSuspended(); });

    processor.loadFactoryPreset ("Wide Cleans");

    // Wide Cleans differs from the defaults, and at least one change proves the probe ran, so a
    // false flag really means processing was never suspended.
    EXPECT_GT (probe.changes, 0);
    EXPECT_FALSE (everSuspended);
}
