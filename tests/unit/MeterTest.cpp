/*
 * Tests the processor's meters: the mapping from a sample's gain to a 0..1 level, and the input,
 * output and clip values read through the getters after each rendered block. Each value follows
 * the block's loudest sample, and a block with no samples only decays what is held, so each
 * reading depends on the blocks rendered before it.
 */
#include "tests/support/PreparedProcessor.h"

#include <gtest/gtest.h>

namespace
{
    juce::AudioBuffer<float> squareWave (int numSamples, float level)
    {
        // Both channels carry the same wave, 50 samples at +level and then 50 at −level, so every
        // sample is at full magnitude.
        juce::AudioBuffer<float> buffer (2, numSamples);
        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < numSamples; ++i)
                buffer.setSample (channel, i, (i / 50) % 2 == 0 ? level : -level);
        return buffer;
    }

    // Output equals input once the ramps are over.
    std::unique_ptr<VellicorAudioProcessor> makeTransparentProcessor()
    {
        return makePreparedProcessor (44100.0, { { ParameterIds::mix, 0.0f }, { ParameterIds::output, 0.0f } });
    }
}

TEST (Meters, TheScaleRunsFromMinusSixtyToZeroDecibels)
{
    // The magnitude in decibels is mapped linearly from −60 dB to 0 dB and clamped to 0..1. So −30
    // dB gives (−30 + 60) / 60 = 0.5 and −20 dB gives 40 / 60. The sign does not matter, and 4.0
    // still reads 1.
    const struct { float sample, level; } cases[] {
        { 0.0f, 0.0f },
        { 0.000001f, 0.0f },
        { -0.000001f, 0.0f },
        { 0.0001f, 0.0f },       // -80 dBFS
        { 0.001f, 0.0f },        // -60 dBFS
        { 0.0316228f, 0.5f },    // -30 dBFS
        { -0.0316228f, 0.5f },
        { 0.1f, 2.0f / 3.0f },   // -20 dBFS
        { 1.0f, 1.0f },
        { -1.0f, 1.0f },
        { 4.0f, 1.0f },
    };

    for (const auto& c : cases)
        EXPECT_NEAR (VellicorAudioProcessor::gainToMeterLevel (c.sample), c.level, 1.0e-5f) << "sample " << c.sample;
}

TEST (Meters, BeforeAnyAudioEveryValueReadsZero)
{
    VellicorAudioProcessor processor;
    for (const auto channel : { 0, 1 })
    {
        EXPECT_EQ (processor.getInputLevel (channel), 0.0f);
        EXPECT_EQ (processor.getOutputLevel (channel), 0.0f);
    }
    EXPECT_EQ (processor.getClipLevel(), 0.0f);
}

TEST (Meters, ChannelIndicesOutsideZeroAndOneReadTheNearestChannel)
{
    auto processor = makeTransparentProcessor();
    auto buffer = squareWave (512, 0.5f);
    // Channel 1 is 40 dB quieter than channel 0, so the two channels read different levels and a
    // wrong channel clamp shows up.
    buffer.applyGain (1, 0, 512, 0.01f);
    render (*processor, buffer);

    ASSERT_NE (processor->getInputLevel (0), processor->getInputLevel (1));
    EXPECT_EQ (processor->getInputLevel (-3), processor->getInputLevel (0));
    EXPECT_EQ (processor->getInputLevel (9), processor->getInputLevel (1));
    EXPECT_EQ (processor->getOutputLevel (-1), processor->getOutputLevel (0));
    EXPECT_EQ (processor->getOutputLevel (2), processor->getOutputLevel (1));
}

TEST (Meters, ASteadyFullScaleSquareWaveHoldsTheClipValueNearPointTwoFour)
{
    auto processor = makeTransparentProcessor();

    for (int block = 0; block < 20; ++block)
    {
        auto buffer = squareWave (512, 1.0f);
        render (*processor, buffer);
        // The value must sit at this level from the first block and stay there over all twenty,
        // not climb as full-scale blocks keep coming.
        ASSERT_NEAR (processor->getClipLevel(), 0.24f, 1.0e-5f) << "block " << block;
    }

    EXPECT_EQ (processor->getInputLevel (0), 1.0f);
    EXPECT_EQ (processor->getOutputLevel (1), 1.0f);
}

TEST (Meters, AnEmptyBlockDecaysEachValueByOneStep)
{
    auto processor = makeTransparentProcessor();
    auto loud = squareWave (512, 1.0f);
    loud.applyGain (1, 0, 512, 0.1f);
    render (*processor, loud);

    const float before[] { processor->getInputLevel (0), processor->getInputLevel (1),
                           processor->getOutputLevel (0), processor->getOutputLevel (1), processor->getClipLevel() };
    ASSERT_GT (before[1], 0.0f);
    ASSERT_GT (before[4], 0.0f);

    juce::AudioBuffer<float> empty (2, 0);
    render (*processor, empty);

    // An empty block multiplies each level by exactly 0.86 and the clip value by 0.84. Channel 1
    // was scaled to 0.1, so its level of 2/3 differs from channel 0's.
    EXPECT_EQ (processor->getInputLevel (0), before[0] * 0.86f);
    EXPECT_EQ (processor->getInputLevel (1), before[1] * 0.86f);
    EXPECT_EQ (processor->getOutputLevel (0), before[2] * 0.86f);
    EXPECT_EQ (processor->getOutputLevel (1), before[3] * 0.86f);
    EXPECT_EQ (processor->getClipLevel(), before[4] * 0.84f);
}

TEST (Meters, LevelsFollowTheLoudestSampleOfABlock)
{
    auto processor = makeTransparentProcessor();
    juce::AudioBuffer<float> buffer (2, 512);
    buffer.clear();
    // Single samples in an otherwise silent block set the levels, so the meter reads the peak and
    // not an average. Neither sample comes near full scale, so the clip value stays 0.
    buffer.setSample (0, 300, -0.0316228f);
    buffer.setSample (1, 17, 0.1f);
    render (*processor, buffer);

    EXPECT_NEAR (processor->getInputLevel (0), 0.5f, 1.0e-5f);
    EXPECT_NEAR (processor->getInputLevel (1), 2.0f / 3.0f, 1.0e-5f);
    EXPECT_EQ (processor->getClipLevel(), 0.0f);
}
