/*
 * Renders noise through prepared processors and compares whole buffers sample for sample. Power
 * off and mix at zero must give the input back exactly, and width below sixty percent must equal
 * sixty. Mode must change no sample, and a mono layout must match the left of an equal stereo
 * pair. A buffer without channels must leave the meters at zero, and with steady settings the
 * block size must change nothing. Most comparisons first render past the 0.03 s and 0.04 s ramps,
 * so that exact equality is possible.
 */
#include "processor/OutputStages.h"
#include "tests/support/PreparedProcessor.h"

#include <gtest/gtest.h>

namespace
{
    // Long enough for every 0.03 s and 0.04 s ramp to end at 96 kHz.
    constexpr int pastTheRamps = 4096;

    // The ASSERTs return from this helper only, and stop at the first differing sample so that
    // only one failure is reported; the sizes are checked first so the loops never index past
    // either buffer.
    void expectSameSamples (const juce::AudioBuffer<float>& actual, const juce::AudioBuffer<float>& expected)
    {
        ASSERT_EQ (actual.getNumChannels(), expected.getNumChannels());
        ASSERT_EQ (actual.getNumSamples(), expected.getNumSamples());

        for (int channel = 0; channel < actual.getNumChannels(); ++channel)
            for (int i = 0; i < actual.getNumSamples(); ++i)
                ASSERT_EQ (actual.getSample (channel, i), expected.getSample (channel, i))
                    << "channel " << channel << ", sample " << i;
    }

    // Renders noise through a processor once its ramps have ended.
    juce::AudioBuffer<float> renderAfterSettling (VellicorAudioProcessor& processor, unsigned seed = 11)
    {
        // Warm-up and measured noise use seed and seed + 1 (11 and 12 by default), so processors
        // compared with each other receive identical input.
        auto warmUp = makeNoise (2, pastTheRamps, 0.3f, seed);
        renderInBlocks (processor, warmUp, 512);

        auto buffer = makeNoise (2, 2048, 0.5f, seed + 1);
        renderInBlocks (processor, buffer, 256);
        return buffer;
    }
}

TEST (BlockProcessing, PowerOffPassesTheInputUntouchedOnceItsRampHasEnded)
{
    // With output at 9 and room at 80, a processed sample would differ from its input, so an exact
    // match shows the bypass.
    auto processor = makePreparedProcessor (44100.0, { { ParameterIds::output, 9.0f }, { ParameterIds::room, 80.0f } });
    auto warmUp = makeNoise (2, 4096, 0.5f, 3);
    renderInBlocks (*processor, warmUp, 512);

    processor->setParameterValue (ParameterIds::power, 0.0f);
    auto rampDown = makeNoise (2, 2048, 0.5f, 4);
    renderInBlocks (*processor, rampDown, 512);

    const auto input = makeNoise (2, 1024, 0.5f, 5);
    auto buffer = input;
    render (*processor, buffer);

    expectSameSamples (buffer, input);

    // The meters keep running, and the output meters see what the input meters see.
    EXPECT_GT (processor->getInputLevel (0), 0.5f);
    EXPECT_EQ (processor->getOutputLevel (0), processor->getInputLevel (0));
    EXPECT_EQ (processor->getOutputLevel (1), processor->getInputLevel (1));
}

TEST (BlockProcessing, MixAtZeroWithOutputAtZeroDecibelsPassesTheInput)
{
    auto processor = makePreparedProcessor (48000.0, { { ParameterIds::mix, 0.0f }, { ParameterIds::output, 0.0f },
                                                       { ParameterIds::bite, 12.0f }, { ParameterIds::room, 100.0f } });
    auto warmUp = makeNoise (2, pastTheRamps, 0.5f, 1);
    renderInBlocks (*processor, warmUp, 512);

    const auto input = makeNoise (2, 1024, 0.8f, 2);
    auto buffer = input;
    render (*processor, buffer);

    expectSameSamples (buffer, input);
}

TEST (BlockProcessing, WidthBelowSixtyPercentActsAsSixty)
{
    auto atZero = makePreparedProcessor (44100.0, { { ParameterIds::width, 0.0f } });
    auto atSixty = makePreparedProcessor (44100.0, { { ParameterIds::width, 60.0f } });
    auto atHundred = makePreparedProcessor (44100.0, { { ParameterIds::width, 100.0f } });

    // Width 0 must render exactly as width 60, while width 100 must differ at sample 100, which
    // shows the width is not ignored altogether.
    const auto zero = renderAfterSettling (*atZero);
    expectSameSamples (zero, renderAfterSettling (*atSixty));

    const auto hundred = renderAfterSettling (*atHundred);
    EXPECT_NE (hundred.getSample (0, 100), zero.getSample (0, 100));
}

TEST (BlockProcessing, WidthScalesOnlyTheSideSignal)
{
    const struct { float width, left, right; } cases[] {
        { 1.0f, 0.8f, -0.2f },   // 100 % passes left and right through
        { 0.0f, 0.5f, 0.1f },    // acts as 60 %
        { 0.6f, 0.5f, 0.1f },
        { 2.0f, 0.6f, 0.0f },    // 200 % doubles the side
    };
    // widen takes width as a fraction and scales only the side. For 0.5 and 0.1, mid is 0.3 and
    // side is 0.2; width 0.6 makes the side 0.12, giving 0.42 and 0.18. At width 2.0, 0.6 and 0
    // give mid 0.3 and side 0.6, hence 0.9 and -0.3.
    const OutputStages::StereoSample expected[] { { 0.8f, -0.2f }, { 0.42f, 0.18f }, { 0.42f, 0.18f }, { 0.9f, -0.3f } };

    for (size_t i = 0; i < std::size (cases); ++i)
    {
        const auto result = OutputStages::widen (cases[i].left, cases[i].right, cases[i].width);
        EXPECT_NEAR (result.left, expected[i].left, 1.0e-6f) << "width " << cases[i].width;
        EXPECT_NEAR (result.right, expected[i].right, 1.0e-6f) << "width " << cases[i].width;
    }
}

TEST (BlockProcessing, ModeActsOnNoStage)
{
    auto clean = makePreparedProcessor (44100.0, { { ParameterIds::mode, 0.0f } });
    const auto reference = renderAfterSettling (*clean);

    for (const auto mode : { 1.0f, 2.0f })
    {
        auto other = makePreparedProcessor (44100.0, { { ParameterIds::mode, mode } });
        SCOPED_TRACE (testing::Message() << "mode " << mode);
        expectSameSamples (renderAfterSettling (*other), reference);
    }
}

TEST (BlockProcessing, MonoProcessesChannelZeroLikeTheLeftOfEqualStereo)
{
    // The third argument is the channel count: one for the mono processor, two for the stereo one;
    // both keep their default settings.
    auto mono = makePreparedProcessor (44100.0, {}, 1);
    auto stereo = makePreparedProcessor (44100.0, {}, 2);

    const auto signal = makeNoise (1, 3000, 0.7f, 21);

    // A second channel in the buffer is not the mono processor's to touch.
    juce::AudioBuffer<float> monoBuffer (2, signal.getNumSamples());
    monoBuffer.copyFrom (0, 0, signal, 0, 0, signal.getNumSamples());
    monoBuffer.copyFrom (1, 0, signal, 0, 0, signal.getNumSamples());
    // Channel 1 carries the signal at a quarter of its gain, so any write the mono processor makes
    // to it, even a copy of channel 0, would show.
    monoBuffer.applyGain (1, 0, signal.getNumSamples(), 0.25f);
    const auto untouchedSecond = monoBuffer;

    juce::AudioBuffer<float> stereoBuffer (2, signal.getNumSamples());
    stereoBuffer.copyFrom (0, 0, signal, 0, 0, signal.getNumSamples());
    stereoBuffer.copyFrom (1, 0, signal, 0, 0, signal.getNumSamples());

    renderInBlocks (*mono, monoBuffer, 300);
    renderInBlocks (*stereo, stereoBuffer, 300);

    for (int i = 0; i < signal.getNumSamples(); ++i)
    {
        ASSERT_EQ (monoBuffer.getSample (0, i), stereoBuffer.getSample (0, i)) << "sample " << i;
        ASSERT_EQ (monoBuffer.getSample (1, i), untouchedSecond.getSample (1, i)) << "sample " << i;
    }

    // Channel 1 of the mono processor's meters never receives a peak.
    EXPECT_EQ (mono->getInputLevel (1), 0.0f);
    EXPECT_EQ (mono->getOutputLevel (1), 0.0f);
    EXPECT_EQ (mono->getOutputLevel (0), stereo->getOutputLevel (0));
}

TEST (BlockProcessing, ABufferWithoutChannelsIsProcessedAsSilence)
{
    auto processor = makePreparedProcessor (44100.0);
    // A buffer of 256 samples but no channels; rendering it must not raise any meter.
    juce::AudioBuffer<float> noChannels (0, 256);
    render (*processor, noChannels);

    EXPECT_EQ (processor->getInputLevel (0), 0.0f);
    EXPECT_EQ (processor->getOutputLevel (0), 0.0f);
    EXPECT_EQ (processor->getClipLevel(), 0.0f);
}

TEST (BlockProcessing, ABlockLongerThanAnnouncedGivesTheSamplesOfShorterBlocks)
{
    // With steady settings the host's block size changes no sample, so a
    // processor prepared for 64 samples renders 4096 and 1000 at once exactly
    // as it renders them in the blocks it announced.
    for (const auto blockSize : { 4096, 1000 })
    {
        SCOPED_TRACE (testing::Message() << blockSize << "-sample blocks");
        auto announced = makePreparedProcessor (44100.0, { { ParameterIds::room, 70.0f } }, 2, 64);
        auto longer = makePreparedProcessor (44100.0, { { ParameterIds::room, 70.0f } }, 2, 64);

        // Three of the longer blocks, so each processor renders several blocks and any state
        // carried between blocks is compared too.
        auto expected = makeNoise (2, 3 * blockSize, 0.7f, 31);
        auto actual = expected;
        renderInBlocks (*announced, expected, 64);
        renderInBlocks (*longer, actual, blockSize);

        expectSameSamples (actual, expected);
    }
}
