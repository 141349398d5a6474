#include "tests/e2e/support/RawComponent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

// Some hosts send blocks longer than setupProcessing announced, in offline
// renders above all. That breaks the VST3 contract, but the block must still
// come out as if the host had kept to it, without touching memory that is
// not the block's.

using namespace Steinberg;

namespace
{
    constexpr double sampleRate = 48000.0;
    constexpr int announcedBlockSize = 64;

    using Channels = std::vector<std::vector<float>>;

    Channels makeInput (int numSamples)
    {
        Channels input (2, std::vector<float> (static_cast<size_t> (numSamples)));

        for (size_t channel = 0; channel < 2; ++channel)
            for (size_t i = 0; i < input[channel].size(); ++i)
            {
                const auto t = static_cast<double> (i) / sampleRate;
                input[channel][i] = static_cast<float> (0.7 * std::exp (-4.0 * t)
                                                        * std::sin (2.0 * 3.141592653589793 * (110.0 + 3.0 * static_cast<double> (channel)) * t));
            }

        return input;
    }

    // The input rendered by a fresh stereo component after announcing 64
    // samples, sent in host blocks of hostBlockSize, each of them in calls
    // of at most callSize samples.
    Channels render (const OpenedModule& module, const Channels& input, int hostBlockSize, int callSize)
    {
        RawComponent plugin (module);
        Channels output (2, std::vector<float> (input[0].size()));

        if (plugin.processor == nullptr)
        {
            ADD_FAILURE() << "the component has no audio processor: " << module.error;
            return output;
        }

        Vst::ProcessSetup setup { Vst::kRealtime, Vst::kSample32, announcedBlockSize, sampleRate };
        EXPECT_EQ (plugin.processor->setupProcessing (setup), kResultOk);
        plugin.component->activateBus (Vst::kAudio, Vst::kInput, 0, true);
        plugin.component->activateBus (Vst::kAudio, Vst::kOutput, 0, true);
        plugin.component->setActive (true);
        plugin.processor->setProcessing (true);

        auto source = input;
        const auto numSamples = static_cast<int> (input[0].size());

        for (int block = 0; block < numSamples; block += hostBlockSize)
        {
            const auto blockEnd = std::min (numSamples, block + hostBlockSize);

            for (int start = block; start < blockEnd; start += callSize)
            {
                const auto offset = static_cast<size_t> (start);
                float* inputs[] { source[0].data() + offset, source[1].data() + offset };
                float* outputs[] { output[0].data() + offset, output[1].data() + offset };

                Vst::AudioBusBuffers inputBus, outputBus;
                inputBus.numChannels = outputBus.numChannels = 2;
                inputBus.channelBuffers32 = inputs;
                outputBus.channelBuffers32 = outputs;

                Vst::ProcessData data;
                data.processMode = Vst::kRealtime;
                data.symbolicSampleSize = Vst::kSample32;
                data.numSamples = std::min (callSize, blockEnd - start);
                data.numInputs = data.numOutputs = 1;
                data.inputs = &inputBus;
                data.outputs = &outputBus;

                EXPECT_EQ (plugin.processor->process (data), kResultTrue);
            }
        }

        plugin.processor->setProcessing (false);
        plugin.component->setActive (false);
        return output;
    }
}

TEST (OversizedHostBlock, ABlockLongerThanAnnouncedComesOutAsTheAnnouncedSizeWouldHaveIt)
{
    OpenedModule module;
    ASSERT_NE (module.factory, nullptr) << module.error;

    // A whole number of announced blocks, and one that leaves a remainder.
    for (const int hostBlockSize : { 8192, 8200 })
    {
        SCOPED_TRACE (testing::Message() << hostBlockSize << "-sample blocks");
        const auto input = makeInput (2 * hostBlockSize + 100);

        const auto keptToTheContract = render (module, input, hostBlockSize, announcedBlockSize);
        const auto oversized = render (module, input, hostBlockSize, hostBlockSize);

        EXPECT_EQ (oversized, keptToTheContract);

        // The chain really ran: the output is finite, audible, and not the input.
        float largestOutput = 0.0f, largestChange = 0.0f;

        for (size_t channel = 0; channel < 2; ++channel)
            for (size_t i = 0; i < input[channel].size(); ++i)
            {
                const auto x = keptToTheContract[channel][i];
                ASSERT_TRUE (std::isfinite (x));
                largestOutput = std::max (largestOutput, std::abs (x));
                largestChange = std::max (largestChange, std::abs (x - input[channel][i]));
            }

        EXPECT_GT (largestOutput, 0.05f);
        EXPECT_GT (largestChange, 1.0e-3f);
    }
}
