/*
 * Checks the parameter ramps of `VellicorAudioProcessor`. A change glides linearly to its target
 * over a fixed time: 0.04 s for width and 0.03 s for mix, output and power. That makes the length
 * in samples scale with the rate. The first change after preparation applies at once, with no
 * ramp. A second change made mid-ramp restarts a full-length ramp from the value reached so far.
 */
#include "tests/support/PreparedProcessor.h"

#include <gtest/gtest.h>

namespace
{
    struct RampCase
    {
        const char* id;
        float from, to;
        double rate;
        int steps;
    };

    // Renders the same noise through `ramping` and `settled` in one block and
    // returns the index of the first sample from which the two agree for good.
    int firstSampleOfAgreement (VellicorAudioProcessor& ramping, VellicorAudioProcessor& settled, int length)
    {
        // Both copies start from identical noise, so any difference comes only from the ramp.
        const auto input = makeNoise (2, length, 0.6f, 5);
        auto a = input;
        auto b = input;
        render (ramping, a);
        render (settled, b);

        // The scan runs backward from the last sample. The first mismatch found marks where
        // lasting agreement begins, and identical buffers return 0.
        for (int i = length - 1; i >= 0; --i)
            for (int channel = 0; channel < 2; ++channel)
                if (a.getSample (channel, i) != b.getSample (channel, i))
                    return i + 1;

        return 0;
    }
}

TEST (Smoothing, RampsLastTheirTimeInSamplesAtEachRate)
{
    // Width, mix, output and power act after the reverb and feed nothing
    // back, so a ramping processor joins a settled one exactly when its ramp ends.
    const RampCase cases[] {
        { ParameterIds::width,  100.0f, 200.0f, 44100.0, 1764 },
        { ParameterIds::width,  100.0f, 200.0f, 48000.0, 1920 },
        { ParameterIds::mix,     70.0f,  10.0f, 44100.0, 1323 },
        { ParameterIds::mix,     70.0f,  10.0f, 48000.0, 1440 },
        { ParameterIds::output,   0.0f,  -9.0f, 44100.0, 1323 },
        { ParameterIds::output,   0.0f,  -9.0f, 48000.0, 1440 },
        { ParameterIds::power,    1.0f,   0.0f, 44100.0, 1323 },
        { ParameterIds::power,    1.0f,   0.0f, 48000.0, 1440 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.id << " at " << c.rate << " Hz");
        auto ramping = makePreparedProcessor (c.rate, { { c.id, c.from } });
        auto settled = makePreparedProcessor (c.rate, { { c.id, c.to } });
        ramping->setParameterValue (c.id, c.to);

        // The last ramp step lands exactly on the target, so agreement starts at index steps − 1.
        // For example, width at 44100 Hz takes 0.04 s × 44100 = 1764 steps, so the expected index
        // is 1763.
        EXPECT_EQ (firstSampleOfAgreement (*ramping, *settled, 4096), c.steps - 1);
    }
}

TEST (Smoothing, ActivationStartsFromThePresentSettingsWithoutARamp)
{
    const auto gain = juce::Decibels::decibelsToGain (-9.0f);
    auto processor = makePreparedProcessor (44100.0, { { ParameterIds::output, -9.0f }, { ParameterIds::mix, 0.0f } });

    juce::AudioBuffer<float> buffer (2, 256);
    buffer.clear();
    for (int i = 0; i < buffer.getNumSamples(); ++i)
        buffer.setSample (0, i, 1.0f);

    // If the processor ramped in from some default, the first samples would differ from the −9 dB
    // gain (about 0.355).
    render (*processor, buffer);

    for (int i = 0; i < buffer.getNumSamples(); ++i)
        ASSERT_NEAR (buffer.getSample (0, i), gain, 1.0e-6f) << "sample " << i;
}

TEST (Smoothing, AChangeMidRampRestartsFromThePresentValueForAFullRamp)
{
    auto processor = makePreparedProcessor (44100.0, { { ParameterIds::output, 0.0f }, { ParameterIds::mix, 0.0f } });

    // With Mix at 0 and a constant input of 1, the output is the gain itself.
    const auto renderOnes = [&] (int length)
    {
        juce::AudioBuffer<float> buffer (2, length);
        for (int channel = 0; channel < 2; ++channel)
            juce::FloatVectorOperations::fill (buffer.getWritePointer (channel), 1.0f, length);
        render (*processor, buffer);
        return buffer;
    };

    processor->setParameterValue (ParameterIds::output, -12.0f);
    const auto firstPart = renderOnes (500);
    // The value 500 samples into the first ramp lies strictly between unity and the −12 dB gain.
    const auto present = firstPart.getSample (0, 499);
    ASSERT_LT (present, 1.0f);
    ASSERT_GT (present, juce::Decibels::decibelsToGain (-12.0f));

    processor->setParameterValue (ParameterIds::output, 6.0f);
    const auto target = juce::Decibels::decibelsToGain (6.0f);
    const auto secondPart = renderOnes (1400);

    // The restarted ramp is linear from `present` to the +6 dB gain over 1323 samples (0.03 s at
    // 44100 Hz). Sample i is `present` + step × (i + 1), which reaches the target exactly at i =
    // 1322. The 2e-5 tolerance allows for float accumulation along the way.
    const auto step = (target - present) / 1323.0f;
    for (int i = 0; i < 1323; ++i)
        ASSERT_NEAR (secondPart.getSample (0, i), present + step * static_cast<float> (i + 1), 2.0e-5f) << "sample " << i;

    // After the ramp, the gain holds at the target.
    for (int i = 1323; i < 1400; ++i)
        ASSERT_NEAR (secondPart.getSample (0, i), target, 1.0e-6f) << "sample " << i;
}
