#include "tests/support/PreparedProcessor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace
{
    constexpr float quietestLevel = 3.1622777e-5f;   // -90 dBFS

    struct SettingsCase
    {
        const char* name;
        std::vector<std::pair<const char*, float>> settings;
    };

    const SettingsCase settingsCases[] {
        { "loudest and widest room", { { ParameterIds::room, 100.0f }, { ParameterIds::mix, 100.0f },
                                       { ParameterIds::width, 200.0f }, { ParameterIds::output, 12.0f } } },
        { "largest room at 0 dB", { { ParameterIds::room, 100.0f }, { ParameterIds::output, 0.0f } } },
        { "loudest room with Tight, Body and Bite at +12 dB",
          { { ParameterIds::room, 100.0f }, { ParameterIds::mix, 100.0f }, { ParameterIds::width, 200.0f },
            { ParameterIds::output, 12.0f }, { ParameterIds::tight, 12.0f }, { ParameterIds::body, 12.0f },
            { ParameterIds::bite, 12.0f } } },
    };

    // The reverb's loop gain is largest at DC, so low notes near full scale
    // ring longest, besides noise.
    enum class Input { fullScaleNoise, sine80Hz, square40Hz };

    const char* nameOf (Input input)
    {
        switch (input)
        {
            case Input::fullScaleNoise: return "full-scale noise";
            case Input::sine80Hz:       return "80 Hz sine";
            case Input::square40Hz:     return "40 Hz square";
        }
        return "";
    }

    juce::AudioBuffer<float> inputThenSilence (Input input, double sampleRate, int inputLength, int totalLength)
    {
        juce::AudioBuffer<float> buffer (2, totalLength);
        buffer.clear();

        if (input == Input::fullScaleNoise)
        {
            const auto noise = makeNoise (2, inputLength, 1.0f, 29);
            for (int channel = 0; channel < 2; ++channel)
                buffer.copyFrom (channel, 0, noise, channel, 0, inputLength);

            return buffer;
        }

        const auto frequency = input == Input::sine80Hz ? 80.0 : 40.0;
        for (int i = 0; i < inputLength; ++i)
        {
            const auto sine = std::sin (juce::MathConstants<double>::twoPi * frequency * i / sampleRate);
            const auto level = input == Input::sine80Hz ? sine : (sine >= 0.0 ? 1.0 : -1.0);

            for (int channel = 0; channel < 2; ++channel)
                buffer.setSample (channel, i, static_cast<float> (0.99 * level));
        }

        return buffer;
    }

    // Samples from the end of the input to the last one above -90 dBFS, on either channel.
    int ringOutSamples (const juce::AudioBuffer<float>& output, int inputLength)
    {
        int lastLoud = inputLength - 1;

        for (int channel = 0; channel < output.getNumChannels(); ++channel)
            for (int i = inputLength; i < output.getNumSamples(); ++i)
                if (std::abs (output.getSample (channel, i)) > quietestLevel)
                    lastLoud = std::max (lastLoud, i);

        return lastLoud + 1 - inputLength;
    }
}

class ReportedTail : public testing::TestWithParam<double>
{
};

// One second of input, then silence; the output must fall below -90 dBFS for
// good before the reported tail has passed. The reverb rings for as many
// samples at every rate, so a low rate rings longest in time.
TEST_P (ReportedTail, CoversTheRingOutAtEverySettingWithoutOverstatingIt)
{
    const auto sampleRate = GetParam();
    const auto tail = juce::roundToInt (makePreparedProcessor (sampleRate)->getTailLengthSeconds() * sampleRate);
    const auto inputLength = static_cast<int> (sampleRate);
    // An eighth more than the tail, some ten passes of the reverb's longest
    // comb, shows a ring-out that runs past it.
    const auto totalLength = inputLength + tail + tail / 8;
    int longestRingOut = 0;

    for (const auto& settingsCase : settingsCases)
    {
        for (const auto input : { Input::fullScaleNoise, Input::sine80Hz, Input::square40Hz })
        {
            SCOPED_TRACE (std::string (settingsCase.name) + ", " + nameOf (input));

            auto processor = makePreparedProcessor (sampleRate);
            // The settings' ramps end long before the input does.
            for (const auto& [id, value] : settingsCase.settings)
                processor->setParameterValue (id, value);

            auto buffer = inputThenSilence (input, sampleRate, inputLength, totalLength);
            renderInBlocks (*processor, buffer, 512);

            const auto ringOut = ringOutSamples (buffer, inputLength);
            EXPECT_LT (ringOut, tail);
            longestRingOut = std::max (longestRingOut, ringOut);
        }
    }

    // The tail is a bound that takes the combs adding in step and the
    // all-passes at their worst; real signals ring about two thirds as long.
    // Under half would mean it no longer follows from the chain.
    EXPECT_GT (longestRingOut, tail / 2);
}

INSTANTIATE_TEST_SUITE_P (AtHostRates, ReportedTail, testing::Values (22050.0, 44100.0, 96000.0),
                          [] (const auto& rate) { return std::to_string (static_cast<int> (rate.param)) + "Hz"; });
