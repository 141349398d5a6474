/*
 * Renders the same generated input in two ways and requires bit-identical results. The in-process
 * way writes the input to a temporary file and runs the reference render program with the rate,
 * channel count, block size and each setting as an id=plain argument. The hosted way loads the
 * bundle, sets a mono or stereo bus layout, finds each parameter by its host name, sets it to the
 * normalised value and processes in 256-sample blocks. The test runs at 44100 and 48000 Hz, in
 * stereo and mono, and also checks that the output is neither silent nor the input.
 */
#include "processor/ParameterIds.h"
#include "tests/e2e/support/HostedPlugin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

// What a host hears from the bundle is what the plug-in's own code computes:
// the same input and settings through the loaded Vellicor.vst3 and through
// the in-process processor (rendered by VellicorReferenceRender) agree.

namespace
{
    // Both renders use this block size: it is passed to the reference program and drives the
    // hosted loop.
    constexpr int blockSize = 256;
    constexpr int numSamples = 48000;

    struct Setting
    {
        const char* id;
        const char* name;   // as the host lists it
        // plain is the value in the parameter's own units, and start..end is its range;
        // renderThroughHost normalises it as (plain - start) / (end - start), so Width 150 over
        // 0..200 gives 0.75 and Tight 5 over -12..12 gives 17/24, about 0.708.
        float plain, start, end;
    };

    // Away from every default, so that each setting's path is exercised.
    const Setting settings[] {
        { ParameterIds::tight,  "Tight",  5.0f,   -12.0f, 12.0f },
        { ParameterIds::body,   "Body",   -3.0f,  -12.0f, 12.0f },
        { ParameterIds::bite,   "Bite",   7.5f,   -12.0f, 12.0f },
        { ParameterIds::fizz,   "Fizz",   -2.0f,  -12.0f, 12.0f },
        { ParameterIds::air,    "Air",    -4.0f,  -12.0f, 12.0f },
        { ParameterIds::width,  "Width",  150.0f,   0.0f, 200.0f },
        { ParameterIds::room,   "Room",   60.0f,    0.0f, 100.0f },
        { ParameterIds::mix,    "Mix",    85.0f,    0.0f, 100.0f },
        { ParameterIds::output, "Output", -4.0f,  -12.0f, 12.0f },
    };

    // A plucked-string-like burst: decaying partials over a little noise.
    juce::AudioBuffer<float> makeInput (int numChannels, double rate)
    {
        // A fixed seed makes the input the same on every run, so any failure can be repeated.
        std::mt19937 generator (3);
        std::uniform_real_distribution<float> noise (-0.02f, 0.02f);
        juce::AudioBuffer<float> buffer (numChannels, numSamples);

        for (int channel = 0; channel < numChannels; ++channel)
            for (int i = 0; i < numSamples; ++i)
            {
                const auto t = static_cast<double> (i) / rate;
                // The fundamental is 110 Hz on channel 0 and 112 Hz on channel 1, so stereo
                // channels differ; a mono input has only the 110 Hz one.
                const auto tone = std::sin (2.0 * juce::MathConstants<double>::pi * (110.0 + 2.0 * channel) * t)
                                + 0.5 * std::sin (2.0 * juce::MathConstants<double>::pi * 330.0 * t);
                // The envelope 0.8 * e^(-3t) falls to about 0.04 after one second.
                buffer.setSample (channel, i, static_cast<float> (0.8 * std::exp (-3.0 * t) * tone) + noise (generator));
            }

        return buffer;
    }

    juce::AudioBuffer<float> renderInProcess (const juce::AudioBuffer<float>& input, double rate)
    {
        // The unique temporary path is used as a directory, and it is deleted with both files once
        // the output has been read.
        const auto folder = juce::File::createTempFile ("vellicor-reference");
        folder.createDirectory();
        const auto inputFile = folder.getChildFile ("input.f32");
        const auto outputFile = folder.getChildFile ("output.f32");

        juce::MemoryOutputStream data;
        // The channels are written one after another as raw floats with no header, and the output
        // is read back in the same layout.
        for (int channel = 0; channel < input.getNumChannels(); ++channel)
            data.write (input.getReadPointer (channel), sizeof (float) * static_cast<size_t> (input.getNumSamples()));
        inputFile.replaceWithData (data.getData(), data.getDataSize());

        juce::StringArray command { VELLICOR_REFERENCE_RENDER, juce::String (rate),
                                    juce::String (input.getNumChannels()), juce::String (blockSize),
                                    inputFile.getFullPathName(), outputFile.getFullPathName() };
        for (const auto& s : settings)
            command.add (juce::String (s.id) + "=" + juce::String (s.plain));

        juce::ChildProcess child;
        juce::AudioBuffer<float> output;

        if (! child.start (command, juce::ChildProcess::wantStdErr))
        {
            ADD_FAILURE() << "could not start " << VELLICOR_REFERENCE_RENDER;
        }
        else
        {
            const auto messages = child.readAllProcessOutput();
            if (child.getExitCode() != 0)
                ADD_FAILURE() << "the reference render failed: " << messages;

            juce::MemoryBlock rendered;
            outputFile.loadFileAsData (rendered);
            // Stereo expects 2 x 48000 x 4 = 384000 bytes; any other size leaves output with no
            // channels, which fails the test's channel-count assertion.
            if (rendered.getSize() == static_cast<size_t> (input.getNumChannels() * input.getNumSamples()) * sizeof (float))
            {
                output.setSize (input.getNumChannels(), input.getNumSamples());
                for (int channel = 0; channel < input.getNumChannels(); ++channel)
                    output.copyFrom (channel, 0, static_cast<const float*> (rendered.getData()) + channel * input.getNumSamples(),
                                     input.getNumSamples());
            }
            else
            {
                ADD_FAILURE() << "the reference render wrote " << rendered.getSize() << " bytes";
            }
        }

        folder.deleteRecursively();
        return output;
    }

    // Matches the name the host lists, read up to 64 characters, and returns null when no
    // parameter has it.
    juce::AudioProcessorParameter* findParameter (juce::AudioPluginInstance& plugin, const juce::String& name)
    {
        for (auto* parameter : plugin.getParameters())
            if (parameter->getName (64) == name)
                return parameter;

        return nullptr;
    }

    juce::AudioBuffer<float> renderThroughHost (const juce::AudioBuffer<float>& input, double rate)
    {
        auto plugin = HostedPlugin::load (rate, blockSize);
        // An empty buffer has no channels, so the test fails at its channel-count assertion
        // instead of reading missing samples.
        if (plugin == nullptr)
            return {};

        const auto set = input.getNumChannels() == 1 ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::stereo();
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (set);
        layout.outputBuses.add (set);
        // The buses must match the input's width so that each block's channel count is the one the
        // plug-in was set up for.
        EXPECT_TRUE (plugin->setBusesLayout (layout));

        plugin->prepareToPlay (rate, blockSize);

        // The host delivers these with the first block, as automation arrives.
        for (const auto& s : settings)
        {
            auto* parameter = findParameter (*plugin, s.name);
            if (parameter == nullptr)
            {
                ADD_FAILURE() << "the host lists no parameter " << s.name;
                return {};
            }
            parameter->setValue ((s.plain - s.start) / (s.end - s.start));
        }

        auto output = input;
        juce::MidiBuffer midi;
        // 48000 / 256 is 187.5, so the last of the 188 blocks holds only 128 samples.
        for (int start = 0; start < numSamples; start += blockSize)
        {
            // The block points into output's own channel data at the offset start, so the plug-in
            // writes its result back in place.
            juce::AudioBuffer<float> block (output.getArrayOfWritePointers(), output.getNumChannels(), start,
                                            std::min (blockSize, numSamples - start));
            plugin->processBlock (block, midi);
        }

        plugin->releaseResources();
        return output;
    }
}

class HostedOutput : public testing::TestWithParam<std::tuple<double, int>> {};

TEST_P (HostedOutput, EqualsTheInProcessProcessorsOutput)
{
    const auto [rate, numChannels] = GetParam();
    const auto input = makeInput (numChannels, rate);

    const auto expected = renderInProcess (input, rate);
    const auto hosted = renderThroughHost (input, rate);
    ASSERT_EQ (expected.getNumChannels(), numChannels);
    ASSERT_EQ (hosted.getNumChannels(), numChannels);

    float largestDifference = 0.0f, largestOutput = 0.0f;
    for (int channel = 0; channel < numChannels; ++channel)
        for (int i = 0; i < numSamples; ++i)
        {
            largestDifference = std::max (largestDifference, std::abs (hosted.getSample (channel, i) - expected.getSample (channel, i)));
            largestOutput = std::max (largestOutput, std::abs (expected.getSample (channel, i)));
        }

    // The processing really happened: the output is neither silent nor the input.
    EXPECT_GT (largestOutput, 0.05f);
    // Sample 1000 is about 21 ms in, while the burst is still loud, so a reference render that
    // passed the input through unchanged would fail here.
    EXPECT_GT (std::abs (expected.getSample (0, 1000) - input.getSample (0, 1000)), 1.0e-4f);
    // The bundle and the reference must agree exactly, not only within a tolerance.
    EXPECT_EQ (largestDifference, 0.0f);
}

INSTANTIATE_TEST_SUITE_P (AtRatesAndWidths, HostedOutput,
                          testing::Combine (testing::Values (44100.0, 48000.0), testing::Values (2, 1)),
                          [] (const auto& rateAndWidth)
                          {
                              return std::to_string (static_cast<int> (std::get<0> (rateAndWidth.param))) + "Hz"
                                     + (std::get<1> (rateAndWidth.param) == 2 ? "Stereo" : "Mono");
                          });
