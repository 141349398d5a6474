/*
 * Checks the built plug-in as the framework's VST3 hosting presents it to a host: the scan's
 * description, the parameter list with its defaults, which bus layouts are accepted, and the
 * latency and tail. Every test after the first loads its own instance through HostedPlugin, so no
 * state carries from one test or case to the next.
 */
#include "tests/e2e/support/HostedPlugin.h"

#include <gtest/gtest.h>

#include <cmath>

using Set = juce::AudioChannelSet;

TEST (PluginAsHostSeesIt, TheScanDescribesAnFxEffectByDrennickAudio)
{
    // Runs a fresh scan of the bundle. If the scan finds nothing, the description is
    // default-constructed and every field check below fails.
    const auto description = HostedPlugin::describe();

    EXPECT_EQ (description.name, "Vellicor");
    EXPECT_EQ (description.manufacturerName, "Drennick Audio");
    EXPECT_EQ (description.category, "Fx");
    EXPECT_EQ (description.version, "1.0.0");
    EXPECT_EQ (description.pluginFormatName, "VST3");
    EXPECT_FALSE (description.isInstrument);
    EXPECT_EQ (description.numInputChannels, 2);
    EXPECT_EQ (description.numOutputChannels, 2);
}

TEST (PluginAsHostSeesIt, TheElevenParametersComeInHostOrderFollowedByTheClientsBypass)
{
    // Defaults are normalised values from 0 to 1. getValue is checked against the same number, so
    // loading must leave each parameter at its default.
    struct Expected { const char* name; float defaultNormalised; };
    const Expected expected[] {
        { "Power", 1.0f },  { "Mode", 0.5f },     { "Tight", 0.625f },  { "Body", 29.0f / 48.0f },
        { "Bite", 2.0f / 3.0f }, { "Fizz", 0.6875f }, { "Air", 0.5625f }, { "Width", 0.6f },
        { "Room", 0.25f },  { "Mix", 0.7f },      { "Output", 0.5f },   { "Bypass", 0.0f },
    };

    auto instance = HostedPlugin::load();
    ASSERT_NE (instance, nullptr);

    const auto& parameters = instance->getParameters();
    // The count is asserted first because the loop indexes expected by the parameter's index.
    ASSERT_EQ (parameters.size(), (int) std::size (expected));

    for (int i = 0; i < parameters.size(); ++i)
    {
        SCOPED_TRACE (expected[i].name);
        // 64 is the longest name the host asks for, which is well above these names.
        EXPECT_EQ (parameters[i]->getName (64), expected[i].name);
        EXPECT_NEAR (parameters[i]->getDefaultValue(), expected[i].defaultNormalised, 1.0e-6f);
        EXPECT_NEAR (parameters[i]->getValue(), expected[i].defaultNormalised, 1.0e-6f);
        EXPECT_TRUE (parameters[i]->isAutomatable());
    }
}

TEST (PluginAsHostSeesIt, StereoAndMonoLayoutsAreAcceptedAndMixedOnesRefused)
{
    auto instance = HostedPlugin::load();
    ASSERT_NE (instance, nullptr);

    struct Case { const char* name; Set input, output; bool accepted; };
    const Case cases[] {
        { "stereo/stereo", Set::stereo(), Set::stereo(), true  },
        { "mono/mono",     Set::mono(),   Set::mono(),   true  },
        { "mono/stereo",   Set::mono(),   Set::stereo(), false },
        { "stereo/mono",   Set::stereo(), Set::mono(),   false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // One input and one output bus, each with the case's channel set; the hosted module gives
        // the answer.
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (c.input);
        layout.outputBuses.add (c.output);
        EXPECT_EQ (instance->checkBusesLayoutSupported (layout), c.accepted);
    }
}

// The tail as the README gives it. At 10,401 Hz the 5200 Hz high-pass sits
// just under half the rate and rings for most of a minute; at 10,400.1 Hz it
// would not die out at all, and is held at 0.45 of the rate instead.
TEST (PluginAsHostSeesIt, ReportsNoLatencyAndTheRoomsRingOutAtTheRateInUseAsItsTail)
{
    const struct { double sampleRate, tailSamples; } cases[] {
        { 48000.0, 142869.0 }, { 96000.0, 149163.0 }, { 10401.0, 626494.0 }, { 10400.1, 137939.0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.sampleRate);
        // The instance is created and prepared at the case's rate, because the reported tail
        // depends on the rate in use.
        auto instance = HostedPlugin::load (c.sampleRate, 512);
        ASSERT_NE (instance, nullptr);

        instance->prepareToPlay (c.sampleRate, 512);
        EXPECT_EQ (instance->getLatencySamples(), 0);

        // The hosting side turns the module's tail in samples back into
        // seconds; a sample either way leaves room for the platform's maths.
        const auto tailSamples = instance->getTailLengthSeconds() * c.sampleRate;
        EXPECT_NEAR (tailSamples, c.tailSamples, 1.0);

        // Resources are released before the instance goes out of scope at the end of the
        // iteration.
        instance->releaseResources();
    }
}
