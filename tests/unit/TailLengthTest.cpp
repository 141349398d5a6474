#include "processor/ChannelToneStage.h"
#include "processor/FiniteSamples.h"
#include "processor/OutputStages.h"
#include "processor/RoomReverbSettings.h"
#include "processor/TailLength.h"
#include "tests/support/PreparedProcessor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace
{
    constexpr float quietestLevel = 3.1622777e-5f;   // -90 dBFS

    // The plug-in refuses no rate; this is the highest that hosts and
    // interfaces run at.
    constexpr double highestHostRate = 768000.0;

    using SettingsList = std::vector<std::pair<const char*, float>>;

    const SettingsList loudestWidestRoom { { ParameterIds::room, 100.0f }, { ParameterIds::mix, 100.0f },
                                           { ParameterIds::width, 200.0f }, { ParameterIds::output, 12.0f } };

    SettingsList loudestWidestRoomWith (SettingsList more)
    {
        more.insert (more.begin(), loudestWidestRoom.begin(), loudestWidestRoom.end());
        return more;
    }

    struct SettingsCase
    {
        const char* name;
        SettingsList settings;
    };

    const SettingsCase settingsCases[] {
        { "loudest and widest room", loudestWidestRoom },
        { "largest room at 0 dB", { { ParameterIds::room, 100.0f }, { ParameterIds::output, 0.0f } } },
        { "loudest room with Tight, Body and Bite at +12 dB",
          loudestWidestRoomWith ({ { ParameterIds::tight, 12.0f }, { ParameterIds::body, 12.0f },
                                   { ParameterIds::bite, 12.0f } }) },
    };

    // The reverb's loop gain is largest at DC, so low notes near full scale
    // ring longest among real signals, besides noise. Signs in step with the
    // room ring longest of all.
    enum class Input { fullScaleNoise, sine80Hz, square40Hz, signsInStepWithTheRoom };

    const char* nameOf (Input input)
    {
        switch (input)
        {
            case Input::fullScaleNoise:         return "full-scale noise";
            case Input::sine80Hz:               return "80 Hz sine";
            case Input::square40Hz:             return "40 Hz square";
            case Input::signsInStepWithTheRoom: return "signs in step with the room";
        }
        return "";
    }

    // The left output's response, at Room 100 and Width 200, to one sample
    // in both of the reverb's inputs. The impulse is large, so that the
    // reverb's own rounding stays far below even the end of the response.
    std::vector<double> roomImpulseResponse (int length)
    {
        constexpr float impulse = 1000.0f;

        juce::Reverb reverb;
        reverb.setParameters (roomReverbSettings (1.0f));

        // Let its levels glide to the settings first.
        std::vector<float> left (4096, 0.0f), right (4096, 0.0f);
        reverb.processStereo (left.data(), right.data(), static_cast<int> (left.size()));

        left.assign (static_cast<size_t> (length), 0.0f);
        right.assign (static_cast<size_t> (length), 0.0f);
        left[0] = right[0] = impulse;
        reverb.processStereo (left.data(), right.data(), length);

        std::vector<double> response;
        for (size_t i = 0; i < left.size(); ++i)
            response.push_back (OutputStages::widen (left[i], right[i], 2.0f).left / impulse);

        return response;
    }

    // The input after which the output rings longest: x(-j) = sign(h(N + j)),
    // with h the room's impulse response, so that at N samples after the stop
    // every sample the reverb still holds adds in step. At +20 dBFS the tone
    // stage turns it into the same signs at its ceiling. N is the last instant
    // at which that sum, at Output +12 dB, is half as loud again as -90 dBFS:
    // 144 dB below the reverb's peak its own rounding is no longer small, and
    // would keep an instant aligned closer to -90 dBFS from reaching it.
    std::vector<float> signsInStepWithTheRoom()
    {
        constexpr int responseLength = 1 << 18;
        const auto response = roomImpulseResponse (responseLength);

        const auto ceiling = ChannelToneStage::saturate (1.0e6f, ChannelToneStage::weightsFor (0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f));
        const auto scale = ceiling * juce::Decibels::decibelsToGain (12.0);

        int aligned = 0;
        double stillToCome = 0.0;
        for (auto n = responseLength - 1; n >= 0 && scale * stillToCome < 1.5 * quietestLevel; --n)
        {
            stillToCome += std::abs (response[static_cast<size_t> (n)]);
            aligned = n;
        }

        std::vector<float> signs;
        for (auto j = responseLength - 1 - aligned; j >= 0; --j)
            signs.push_back (response[static_cast<size_t> (aligned + j)] >= 0.0 ? 10.0f : -10.0f);

        return signs;
    }

    juce::AudioBuffer<float> inputOf (Input input, double sampleRate)
    {
        if (input == Input::signsInStepWithTheRoom)
        {
            static const auto signs = signsInStepWithTheRoom();
            juce::AudioBuffer<float> buffer (2, static_cast<int> (signs.size()));

            for (int channel = 0; channel < 2; ++channel)
                buffer.copyFrom (channel, 0, signs.data(), buffer.getNumSamples());

            return buffer;
        }

        const auto length = static_cast<int> (sampleRate);

        if (input == Input::fullScaleNoise)
            return makeNoise (2, length, 1.0f, 29);

        juce::AudioBuffer<float> buffer (2, length);
        const auto frequency = input == Input::sine80Hz ? 80.0 : 40.0;

        for (int i = 0; i < length; ++i)
        {
            const auto sine = std::sin (juce::MathConstants<double>::twoPi * frequency * i / sampleRate);
            const auto level = input == Input::sine80Hz ? sine : (sine >= 0.0 ? 1.0 : -1.0);

            for (int channel = 0; channel < 2; ++channel)
                buffer.setSample (channel, i, static_cast<float> (0.99 * level));
        }

        return buffer;
    }

    // The largest input the chain carries, held for a second: as a step, or
    // as a tone at half the rate, its signs alternating.
    enum class Shape { step, halfRateTone };

    juce::AudioBuffer<float> atTheLargestCarriedLevel (Shape shape, double sampleRate)
    {
        juce::AudioBuffer<float> buffer (2, static_cast<int> (sampleRate));

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
                buffer.setSample (channel, i, shape == Shape::halfRateTone && i % 2 != 0 ? -FiniteSamples::largestCarried
                                                                                         : FiniteSamples::largestCarried);

        return buffer;
    }

    int reportedTailSamples (const VellicorAudioProcessor& processor, double sampleRate)
    {
        return juce::roundToInt (processor.getTailLengthSeconds() * sampleRate);
    }

    // The input, then silence for an eighth more than the tail (some ten
    // passes of the reverb's longest comb, which shows a ring-out that runs
    // past it), through a processor with the settings, whose ramps end long
    // before the input does. Gives the samples from the end of the input to
    // the last one above -90 dBFS, on either channel.
    int ringOutSamples (double sampleRate, const SettingsList& settings, const juce::AudioBuffer<float>& input)
    {
        auto processor = makePreparedProcessor (sampleRate);
        for (const auto& [id, value] : settings)
            processor->setParameterValue (id, value);

        const auto tail = reportedTailSamples (*processor, sampleRate);
        const auto inputLength = input.getNumSamples();

        juce::AudioBuffer<float> buffer (2, inputLength + tail + tail / 8);
        buffer.clear();
        for (int channel = 0; channel < 2; ++channel)
            buffer.copyFrom (channel, 0, input, channel, 0, inputLength);

        renderInBlocks (*processor, buffer, 512);

        int lastLoud = inputLength - 1;
        for (int channel = 0; channel < 2; ++channel)
            for (int i = inputLength; i < buffer.getNumSamples(); ++i)
                if (std::abs (buffer.getSample (channel, i)) > quietestLevel)
                    lastLoud = std::max (lastLoud, i);

        return lastLoud + 1 - inputLength;
    }
}

class ReportedTail : public testing::TestWithParam<double>
{
};

// Each input, then silence; the output must fall below -90 dBFS for good
// before the reported tail has passed. The reverb rings for as many samples
// at every rate, so a low rate rings longest in time.
TEST_P (ReportedTail, CoversTheRingOutAtEverySettingWithoutOverstatingIt)
{
    const auto sampleRate = GetParam();
    const auto tail = reportedTailSamples (*makePreparedProcessor (sampleRate), sampleRate);
    int longestRingOut = 0;

    for (const auto& settingsCase : settingsCases)
    {
        for (const auto input : { Input::fullScaleNoise, Input::sine80Hz, Input::square40Hz, Input::signsInStepWithTheRoom })
        {
            SCOPED_TRACE (std::string (settingsCase.name) + ", " + nameOf (input));

            const auto ringOut = ringOutSamples (sampleRate, settingsCase.settings, inputOf (input, sampleRate));
            EXPECT_LT (ringOut, tail);
            longestRingOut = std::max (longestRingOut, ringOut);
        }
    }

    // The tail is a bound that takes every comb at its peak at once and the
    // all-passes at their worst; the signs in step with the room ring 0.72 to
    // 0.77 of it. Under 0.7 would mean it no longer follows from the chain:
    // leaving out the tone stage's ceiling, for one, takes it to 0.69.
    EXPECT_GT (longestRingOut, 7 * tail / 10);
}

INSTANTIATE_TEST_SUITE_P (AtHostRates, ReportedTail, testing::Values (22050.0, 44100.0, 96000.0),
                          [] (const auto& rate) { return std::to_string (static_cast<int> (rate.param)) + "Hz"; });

// After the largest input the chain carries, the band filters' ringing holds
// the tone stage at its ceiling for about a tenth of a second, which at the
// highest rate is more samples than the reverb's own ring-out leaves to spare.
// A step rings them longest, the low band most with Tight at +12 dB.
TEST (ReportedTailAtTheHighestRate, CoversTheRingOutAfterTheLargestInputTheChainCarries)
{
    const auto settings = loudestWidestRoomWith ({ { ParameterIds::tight, 12.0f }, { ParameterIds::body, 12.0f } });
    const auto tail = reportedTailSamples (*makePreparedProcessor (highestHostRate), highestHostRate);

    EXPECT_LT (ringOutSamples (highestHostRate, settings, atTheLargestCarriedLevel (Shape::step, highestHostRate)), tail);
}

// Just above twice a band's frequency, the band is designed just under half
// the rate, where it rings for tens of seconds after the largest input: far
// longer than the reverb's share. A tone at half the rate rings it hardest,
// with the settings that weight that band most.
TEST (ReportedTailJustAboveTwiceABandsFrequency, CoversTheRingOutAfterAHalfRateToneAtTheLargestCarriedLevel)
{
    const struct { const char* band; double rate; SettingsList settings; } cases[] {
        { "5200 Hz high-pass", 10401.0, loudestWidestRoomWith ({ { ParameterIds::fizz, 12.0f }, { ParameterIds::air, -12.0f } }) },
        { "3300 Hz high-pass", 6601.0, loudestWidestRoomWith ({ { ParameterIds::fizz, 12.0f } }) },
        { "2300 Hz band-pass", 4601.0, loudestWidestRoomWith ({ { ParameterIds::bite, 12.0f } }) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (std::string (c.band) + " at " + std::to_string (static_cast<int> (c.rate)) + " Hz");
        // Finite and within ten minutes, so that the ring-out can be rendered.
        const auto tailSeconds = makePreparedProcessor (c.rate)->getTailLengthSeconds();
        ASSERT_LT (tailSeconds, 600.0);

        const auto tail = juce::roundToInt (tailSeconds * c.rate);
        const auto ringOut = ringOutSamples (c.rate, c.settings, atTheLargestCarriedLevel (Shape::halfRateTone, c.rate));
        EXPECT_LT (ringOut, tail);
        // It rings about two thirds of the tail; under half would mean the
        // tail no longer follows from the band as designed.
        EXPECT_GT (ringOut, tail / 2);
    }
}

// The framework's client hands the host the tail in samples through an int:
// a tail that does not fit would reach the host as some other count, so it
// is told as endless.
TEST (ReportedTailInSamples, ATailTooLongForTheHostsCountIsToldAsEndless)
{
    // 44,000 and 45,000 s at 48 kHz: 2.11 and 2.16 billion samples, either
    // side of the largest int.
    EXPECT_LT (TailLength::secondsAt (48000.0, 44000.0), std::numeric_limits<double>::infinity());
    EXPECT_EQ (TailLength::secondsAt (48000.0, 45000.0), std::numeric_limits<double>::infinity());
}
