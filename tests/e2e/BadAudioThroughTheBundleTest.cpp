#include "tests/e2e/support/HostedPlugin.h"
#include "tests/e2e/support/WrappedState.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>

// What a host can throw at the loaded bundle besides ordinary audio: samples
// that are not numbers or overflow, sample rates below twice the highest band
// frequency, and automation values that are not numbers. None of it may make
// the output anything but finite, or stick in the plug-in's state.

namespace
{
    constexpr double rate = 48000.0;
    constexpr int blockSize = 256;
    // The longest ramp, 0.04 s, at 48 kHz.
    constexpr int smoothingTime = 1920;

    // A plucked-string-like burst over a little noise, loud enough to drive the chain.
    juce::AudioBuffer<float> makeGuitarLikeInput (int numSamples, double sampleRate)
    {
        std::mt19937 generator (9);
        std::uniform_real_distribution<float> noise (-0.05f, 0.05f);
        juce::AudioBuffer<float> buffer (2, numSamples);

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < numSamples; ++i)
            {
                const auto t = static_cast<double> (i) / sampleRate;
                const auto tone = std::sin (2.0 * juce::MathConstants<double>::pi * (98.0 + channel) * t)
                                + 0.6 * std::sin (2.0 * juce::MathConstants<double>::pi * 1470.0 * t)
                                + 0.3 * std::sin (2.0 * juce::MathConstants<double>::pi * 3900.0 * t);
                buffer.setSample (channel, i, static_cast<float> (0.5 * std::exp (-1.5 * t) * tone) + noise (generator));
            }

        return buffer;
    }

    std::unique_ptr<juce::AudioPluginInstance> loadActive (double sampleRate, int blockLength)
    {
        auto plugin = HostedPlugin::load (sampleRate, blockLength);
        if (plugin != nullptr)
            plugin->prepareToPlay (sampleRate, blockLength);
        return plugin;
    }

    // Renders a buffer in place, block by block, as a host's audio thread does.
    void renderInBlocks (juce::AudioPluginInstance& plugin, juce::AudioBuffer<float>& buffer, int blockLength)
    {
        juce::MidiBuffer midi;
        for (int start = 0; start < buffer.getNumSamples(); start += blockLength)
        {
            juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), buffer.getNumChannels(), start,
                                            std::min (blockLength, buffer.getNumSamples() - start));
            plugin.processBlock (block, midi);
        }
    }

    // The first sample that is not finite, or -1.
    int firstNonFiniteSample (const juce::AudioBuffer<float>& buffer)
    {
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
                if (! std::isfinite (buffer.getSample (channel, i)))
                    return i;

        return -1;
    }

    struct BadInput
    {
        const char* name;
        float value;
        int length;   // samples from `start`, in both channels when longer than one
    };

    std::ostream& operator<< (std::ostream& os, const BadInput& bad) { return os << bad.name; }
}

class BadInputSamples : public testing::TestWithParam<BadInput> {};

TEST_P (BadInputSamples, KeepTheOutputFiniteAndTheRenderingNormalAfterwards)
{
    const auto bad = GetParam();
    constexpr int numSamples = 24000;
    constexpr int start = 5003;

    // The clean input holds silence where the bad one holds the bad samples.
    auto clean = makeGuitarLikeInput (numSamples, rate);
    for (int i = start; i < start + bad.length; ++i)
        for (int channel = 0; channel < (bad.length > 1 ? 2 : 1); ++channel)
            clean.setSample (channel, i, 0.0f);

    auto damaged = clean;
    for (int i = start; i < start + bad.length; ++i)
        for (int channel = 0; channel < (bad.length > 1 ? 2 : 1); ++channel)
            damaged.setSample (channel, i, bad.value);

    auto cleanPlugin = loadActive (rate, blockSize);
    auto damagedPlugin = loadActive (rate, blockSize);
    ASSERT_NE (cleanPlugin, nullptr);
    ASSERT_NE (damagedPlugin, nullptr);

    renderInBlocks (*cleanPlugin, clean, blockSize);
    renderInBlocks (*damagedPlugin, damaged, blockSize);

    EXPECT_EQ (firstNonFiniteSample (damaged), -1);

    const auto recovered = start + bad.length + smoothingTime;
    for (int channel = 0; channel < 2; ++channel)
        for (int i = recovered; i < numSamples; ++i)
            ASSERT_NEAR (damaged.getSample (channel, i), clean.getSample (channel, i), 1.0e-6f)
                << "channel " << channel << ", sample " << i;

    // The rendering after the fault is the chain's, not the input passed through.
    EXPECT_GT (std::abs (damaged.getSample (0, recovered + 100) - makeGuitarLikeInput (numSamples, rate).getSample (0, recovered + 100)), 1.0e-4f);
}

INSTANTIATE_TEST_SUITE_P (NotNumbersAndOverflows, BadInputSamples,
                          testing::Values (BadInput { "OneNaN", std::numeric_limits<float>::quiet_NaN(), 1 },
                                           BadInput { "OnePlusInfinity", std::numeric_limits<float>::infinity(), 1 },
                                           BadInput { "OneMinusInfinity", -std::numeric_limits<float>::infinity(), 1 },
                                           BadInput { "OneLargestFloat", FLT_MAX, 1 },
                                           BadInput { "AWholeBlockOfNaN", std::numeric_limits<float>::quiet_NaN(), blockSize }),
                          [] (const auto& bad) { return std::string (bad.param.name); });

class LowSampleRates : public testing::TestWithParam<std::tuple<double, int>> {};

TEST_P (LowSampleRates, GiveFiniteOutputInBlocksOfEverySize)
{
    const auto [sampleRate, blockLength] = GetParam();

    // Two seconds, long enough for an unstable filter to blow up many times over.
    const auto input = makeGuitarLikeInput (static_cast<int> (2.0 * sampleRate), sampleRate);
    const auto render = [&input, sampleRate = sampleRate] (int length)
    {
        auto output = input;
        if (auto plugin = loadActive (sampleRate, length))
            renderInBlocks (*plugin, output, length);
        return output;
    };

    const auto output = render (blockLength);
    EXPECT_EQ (firstNonFiniteSample (output), -1);

    // With steady settings the block size changes nothing, so a rendering
    // that differs from the one in 64-sample blocks has gone wrong somewhere
    // (a filter that blows up is caught and reset at section boundaries).
    const auto reference = render (64);
    float largestDifference = 0.0f, largestChange = 0.0f;
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < output.getNumSamples(); ++i)
        {
            largestDifference = std::max (largestDifference, std::abs (output.getSample (channel, i) - reference.getSample (channel, i)));
            largestChange = std::max (largestChange, std::abs (output.getSample (channel, i) - input.getSample (channel, i)));
        }

    EXPECT_EQ (largestDifference, 0.0f);
    EXPECT_GT (largestChange, 0.01f);
}

INSTANTIATE_TEST_SUITE_P (BelowTwiceTheHighestBand, LowSampleRates,
                          testing::Combine (testing::Values (8000.0, 11025.0), testing::Values (1, 7, 64, 4096)),
                          [] (const auto& rateAndBlock)
                          {
                              return std::to_string (static_cast<int> (std::get<0> (rateAndBlock.param))) + "HzInBlocksOf"
                                     + std::to_string (std::get<1> (rateAndBlock.param));
                          });

TEST (NotANumberAutomation, OnEveryParameterLeavesTheOutputAndTheSavedStateFinite)
{
    auto plugin = loadActive (rate, blockSize);
    ASSERT_NE (plugin, nullptr);

    const auto savedValues = [&plugin]
    {
        std::map<juce::String, juce::String> values;
        const auto xml = WrappedState::of (*plugin).pluginXml();
        if (xml == nullptr)
        {
            ADD_FAILURE() << "the saved state holds no readable plug-in state";
            return values;
        }

        for (const auto* param : xml->getChildWithTagNameIterator ("PARAM"))
            values[param->getStringAttribute ("id")] = param->getStringAttribute ("value");
        return values;
    };

    const auto before = savedValues();
    ASSERT_EQ (before.size(), 11u);

    auto input = makeGuitarLikeInput (blockSize * 40, rate);
    int block = 0;
    const auto renderNextBlock = [&]
    {
        juce::AudioBuffer<float> next (input.getArrayOfWritePointers(), 2, (block++ % 40) * blockSize, blockSize);
        juce::MidiBuffer midi;
        plugin->processBlock (next, midi);
        return firstNonFiniteSample (next);
    };

    for (auto* parameter : plugin->getParameters())
    {
        SCOPED_TRACE (parameter->getName (32).toStdString());

        // The host's automation arrives with the next block.
        parameter->setValue (std::numeric_limits<float>::quiet_NaN());
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ (renderNextBlock(), -1);

        // Not a number changes no saved value, and every saved value is a number.
        const auto during = savedValues();
        EXPECT_EQ (during, before);

        for (const auto& [id, value] : during)
        {
            EXPECT_TRUE (value.containsOnly ("0123456789.-e")) << id << " saved as " << value;
            EXPECT_TRUE (std::isfinite (value.getDoubleValue())) << id << " saved as " << value;
        }
    }

    // Ordinary automation still works afterwards, and the output stays finite.
    for (auto* parameter : plugin->getParameters())
        parameter->setValue (0.3f);

    for (int i = 0; i < 20; ++i)
        ASSERT_EQ (renderNextBlock(), -1);

    const auto after = savedValues();
    EXPECT_NEAR (after.at ("tight").getDoubleValue(), -4.8, 1.0e-5);
    EXPECT_NEAR (after.at ("room").getDoubleValue(), 30.0, 1.0e-5);
}
