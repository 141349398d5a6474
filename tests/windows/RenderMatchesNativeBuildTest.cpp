#include "tests/windows/SmokeRender.h"
#include "tests/windows/support/SmokeSettingChanges.h"
#include "tests/windows/support/SmokeTestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

// The Windows module sounds like the native build: the same input and
// settings, through the module driven by the raw VST3 interfaces as a host
// drives it, give the output that the native build's processor wrote.

using namespace Steinberg;

namespace
{
    using Channels = std::vector<std::vector<float>>;

    Channels makeInput()
    {
        Channels input (SmokeRender::numChannels, std::vector<float> (SmokeRender::numSamples));
        for (int channel = 0; channel < SmokeRender::numChannels; ++channel)
            for (int i = 0; i < SmokeRender::numSamples; ++i)
                input[static_cast<size_t> (channel)][static_cast<size_t> (i)] = SmokeRender::inputSample (channel, i);

        return input;
    }

    // The native render: raw 32-bit floats, channel after channel. Empty when
    // the file is missing or has the wrong size.
    Channels readGoldenRender()
    {
        Channels golden (SmokeRender::numChannels, std::vector<float> (SmokeRender::numSamples));
        auto* file = _wfopen (SmokeTestEnvironment::goldenRenderPath().c_str(), L"rb");

        if (file == nullptr)
            return {};

        auto complete = true;
        for (auto& channel : golden)
            complete = complete && std::fread (channel.data(), sizeof (float), channel.size(), file) == channel.size();

        complete = complete && std::fgetc (file) == EOF;
        std::fclose (file);
        return complete ? golden : Channels {};
    }

    // Separate input and output buffers, blocks of the announced size, the
    // settings arriving with the first block as host automation does.
    Channels renderThroughModule (PluginInstance& plugin, const Channels& input)
    {
        auto settings = smokeSettingChanges (plugin);
        Channels output (input.size(), std::vector<float> (input.front().size()));

        for (int start = 0; start < SmokeRender::numSamples; start += SmokeRender::blockSize)
        {
            const auto length = std::min (SmokeRender::blockSize, SmokeRender::numSamples - start);
            float* inputChannels[] { const_cast<float*> (input[0].data()) + start, const_cast<float*> (input[1].data()) + start };
            float* outputChannels[] { output[0].data() + start, output[1].data() + start };

            if (! plugin.processStereo (inputChannels, outputChannels, length, start == 0 ? &settings : nullptr))
            {
                ADD_FAILURE() << "process refused the block at " << start;
                return {};
            }
        }

        return output;
    }
}

TEST (WindowsModule, RendersWhatTheNativeBuildRendersWithinTheLastBitsOfTheMathsLibrary)
{
    const auto golden = readGoldenRender();
    ASSERT_FALSE (golden.empty()) << "no golden render of the expected size";

    PluginInstance plugin (SmokeTestEnvironment::module());
    ASSERT_TRUE (plugin.isValid());
    ASSERT_TRUE (plugin.activateStereo (SmokeRender::sampleRate, SmokeRender::blockSize));

    const auto input = makeInput();
    const auto output = renderThroughModule (plugin, input);
    ASSERT_EQ (output.size(), golden.size());

    float largestDifference = 0.0f, largestOutput = 0.0f;
    int firstOutside = -1;
    for (size_t channel = 0; channel < output.size(); ++channel)
        for (size_t i = 0; i < output[channel].size(); ++i)
        {
            const auto difference = std::abs (output[channel][i] - golden[channel][i]);
            if (! (difference <= SmokeRender::tolerance) && firstOutside < 0)
                firstOutside = static_cast<int> (i);

            largestDifference = std::max (largestDifference, difference);
            largestOutput = std::max (largestOutput, std::abs (golden[channel][i]));
        }

    // The render really went through the chain: neither silent nor the input.
    EXPECT_GT (largestOutput, 0.05f);
    EXPECT_GT (std::abs (golden[0][1000] - input[0][1000]), 1.0e-4f);

    EXPECT_EQ (firstOutside, -1) << "largest difference " << largestDifference;
}
