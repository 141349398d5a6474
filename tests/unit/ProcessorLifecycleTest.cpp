/*
 * Checks what the processor reports about its buses, its fixed capabilities and its single
 * program. The bus-layout rule is tested on a table of layouts, and the new processor's own buses
 * are checked directly. The fixed answers are read twice, the second time after the program has
 * been chosen and renamed and a parameter set, so that none of those steps changes them.
 */
#include "processor/TailLength.h"
#include "processor/VellicorAudioProcessor.h"

#include <gtest/gtest.h>

using Set = juce::AudioChannelSet;

namespace
{
    // Builds a layout with exactly one input bus and one output bus.
    juce::AudioProcessor::BusesLayout layoutOf (Set input, Set output)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (input);
        layout.outputBuses.add (output);
        return layout;
    }

    struct LayoutCase
    {
        const char* name;
        juce::AudioProcessor::BusesLayout layout;
        bool accepted;
    };
}

TEST (ProcessorLifecycle, BusLayoutRuleAcceptsOnlyMatchingMonoOrStereo)
{
    // A layout with no buses at all, and another with an output bus but no input bus.
    juce::AudioProcessor::BusesLayout noBuses;
    juce::AudioProcessor::BusesLayout outputOnly;
    outputOnly.outputBuses.add (Set::stereo());

    const LayoutCase cases[] {
        { "stereo/stereo",          layoutOf (Set::stereo(), Set::stereo()),               true  },
        { "mono/mono",              layoutOf (Set::mono(), Set::mono()),                   true  },
        { "mono/stereo",            layoutOf (Set::mono(), Set::stereo()),                 false },
        { "stereo/mono",            layoutOf (Set::stereo(), Set::mono()),                 false },
        { "disabled/stereo",        layoutOf (Set::disabled(), Set::stereo()),             false },
        { "stereo/disabled",        layoutOf (Set::stereo(), Set::disabled()),             false },
        { "disabled/disabled",      layoutOf (Set::disabled(), Set::disabled()),           false },
        { "5.1/5.1",                layoutOf (Set::create5point1(), Set::create5point1()), false },
        { "LCR/LCR",                layoutOf (Set::createLCR(), Set::createLCR()),         false },
        { "no input bus, stereo out", outputOnly,                                           false },
        { "no buses at all",        noBuses,                                               false },
    };

    VellicorAudioProcessor processor;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Only stereo-to-stereo and mono-to-mono are accepted; a disabled bus, mismatched widths,
        // wider layouts and missing buses are all refused.
        EXPECT_EQ (processor.checkBusesLayoutSupported (c.layout), c.accepted);
    }
}

TEST (ProcessorLifecycle, ANewProcessorHasOneStereoInputAndOutputBus)
{
    VellicorAudioProcessor processor;
    ASSERT_EQ (processor.getBusCount (true), 1);
    ASSERT_EQ (processor.getBusCount (false), 1);

    EXPECT_EQ (processor.getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (processor.getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (processor.getBus (true, 0)->getCurrentLayout(), Set::stereo());
    EXPECT_EQ (processor.getBus (false, 0)->getCurrentLayout(), Set::stereo());
    EXPECT_TRUE (processor.getBus (true, 0)->isEnabled());
    EXPECT_TRUE (processor.getBus (false, 0)->isEnabled());
}

TEST (ProcessorLifecycle, FixedAnswersHoldInEveryState)
{
    VellicorAudioProcessor processor;

    // The second round runs after the changes made at the end of the first, so every answer must
    // survive them.
    for (int round = 0; round < 2; ++round)
    {
        EXPECT_EQ (processor.getName(), "Vellicor");
        // Before the host sets a rate, the chain's own 44.1 kHz.
        EXPECT_DOUBLE_EQ (processor.getTailLengthSeconds(), TailLength::secondsAt (44100.0));
        EXPECT_FALSE (processor.acceptsMidi());
        EXPECT_FALSE (processor.producesMidi());
        EXPECT_FALSE (processor.isMidiEffect());
        EXPECT_TRUE (processor.hasEditor());
        EXPECT_EQ (processor.getLatencySamples(), 0);
        EXPECT_EQ (processor.getNumPrograms(), 1);
        EXPECT_EQ (processor.getCurrentProgram(), 0);
        // The single program is always index 0, named "Default".
        EXPECT_EQ (processor.getProgramName (0), "Default");

        // Neither choosing nor renaming a program changes anything.
        processor.setCurrentProgram (3);
        processor.changeProgramName (0, "Renamed");
        // The value is passed as given; this test only checks that setting it leaves the fixed
        // answers unchanged.
        processor.setParameterValue ("tight", -7.0f);
    }
    // Even after choosing program 3 and renaming program 0, the current program and its name are
    // unchanged.
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_EQ (processor.getProgramName (0), "Default");
}

TEST (ProcessorLifecycle, TheProcessorOffersNoBypassParameterOfItsOwn)
{
    VellicorAudioProcessor processor;
    EXPECT_EQ (processor.getBypassParameter(), nullptr);
    // The processor has no bypass parameter of its own and processes in single precision only.
    EXPECT_FALSE (processor.supportsDoublePrecisionProcessing());
}
