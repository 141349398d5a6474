/*
 * Checks that samples the processing chain cannot carry (NaN, infinities, magnitudes that overflow
 * inside it) are treated as silence. Each case renders the same noise twice, once with the bad
 * value and once with 0.0 at the same spot, then requires output and meters to match exactly.
 * Further tests check four more things: very loud finite samples still pass through, a fully
 * powered-off processor passes finite samples bit for bit, silenceNonFinite works on a raw batch,
 * and preparing at a zero or negative rate leaves no lasting effect.
 */
#include "processor/FiniteSamples.h"
#include "tests/support/PreparedProcessor.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <limits>

// Samples the chain cannot carry (NaN, infinities, magnitudes that would
// overflow inside it) read as silence everywhere: tone stage, reverb, dry
// path and meters. Samples it can carry, however loud, go through.

namespace
{
    constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
    constexpr float infinity = std::numeric_limits<float>::infinity();

    // One finished rendering: the processed buffer, plus the meter readings taken after the last
    // block.
    struct Rendering
    {
        juce::AudioBuffer<float> output;
        // The input and output levels are read for the channel that received the value. The clip
        // level takes no channel argument.
        float inputLevel, outputLevel, clipLevel;
    };

    // Six blocks of noise with `value` at one sample of one channel in the second block.
    Rendering renderWith (float value, int numChannels, int channel)
    {
        // Uses 48 kHz, room at 60, and 256-sample blocks, with a fresh processor for every
        // rendering so no state carries over between cases.
        auto processor = makePreparedProcessor (48000.0, { { ParameterIds::room, 60.0f } }, numChannels, 256);
        // The arguments are the same on every call, which the exact comparison against the zero
        // rendering depends on. The buffer is 6 * 256 = 1536 samples long.
        auto buffer = makeNoise (numChannels, 6 * 256, 0.6f, 5);
        // Index 300 falls at offset 44 of the second block (256 to 511), so the first block has
        // already run normally.
        buffer.setSample (channel, 300, value);
        // Rendering happens in place, so the returned buffer is the output.
        renderInBlocks (*processor, buffer, 256);
        return { buffer, processor->getInputLevel (channel), processor->getOutputLevel (channel), processor->getClipLevel() };
    }

    // Compares the raw representation, so -0.0 differs from 0.0, and NaN equals NaN if the bits
    // match. Plain == does neither.
    bool sameBits (float a, float b)
    {
        return std::memcmp (&a, &b, sizeof (float)) == 0;
    }
}

TEST (UnusableInput, ReadsAsSilenceInEveryStageAndMeter)
{
    // FLT_MAX, -FLT_MAX and 1e36 are finite, yet they are expected to read as silence like NaN and
    // the infinities.
    const struct { const char* name; float value; } cases[] {
        { "NaN", notANumber }, { "+infinity", infinity }, { "-infinity", -infinity },
        { "largest float", FLT_MAX }, { "lowest float", -FLT_MAX }, { "1e36", 1.0e36f },
    };

    // Mono is included, and every channel of each layout receives the value in turn.
    for (const auto numChannels : { 2, 1 })
        for (int channel = 0; channel < numChannels; ++channel)
        {
            // The reference rendering: the same noise with 0.0 at the same position.
            const auto silent = renderWith (0.0f, numChannels, channel);

            for (const auto& c : cases)
            {
                SCOPED_TRACE (testing::Message() << c.name << " in channel " << channel << " of " << numChannels);
                const auto bad = renderWith (c.value, numChannels, channel);

                for (int ch = 0; ch < numChannels; ++ch)
                    for (int i = 0; i < bad.output.getNumSamples(); ++i)
                        ASSERT_EQ (bad.output.getSample (ch, i), silent.output.getSample (ch, i)) << "channel " << ch << ", sample " << i;

                EXPECT_EQ (bad.inputLevel, silent.inputLevel);
                EXPECT_EQ (bad.outputLevel, silent.outputLevel);
                // The clip meter must also be unaffected, not just the audio.
                EXPECT_EQ (bad.clipLevel, silent.clipLevel);
            }
        }
}

TEST (UnusableInput, HugeButCarriedSamplesStillGoThroughTheChain)
{
    const auto silent = renderWith (0.0f, 2, 0);

    // 1e30 must be carried while 1e36 above is silenced, which puts the limit between these
    // magnitudes.
    for (const auto value : { 1.0e30f, -1.0e30f, 40.0f })
    {
        SCOPED_TRACE (testing::Message() << "sample " << value);
        const auto loud = renderWith (value, 2, 0);

        // The sample where the value was placed must differ from the zero rendering, which shows
        // the value was not silenced.
        EXPECT_NE (loud.output.getSample (0, 300), silent.output.getSample (0, 300));
        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < loud.output.getNumSamples(); ++i)
                ASSERT_TRUE (std::isfinite (loud.output.getSample (channel, i))) << "sample " << i;
    }
}

TEST (UnusableInput, WithPowerFullyOffFiniteSamplesPassBitForBitAndTheRestAsSilence)
{
    // Output is set to +12, yet with power fully off the finite samples below must come back
    // unchanged, so no output gain is applied in this state.
    auto processor = makePreparedProcessor (44100.0, { { ParameterIds::power, 0.0f }, { ParameterIds::output, 12.0f } });

    // Eleven values, covering -0.0 (sign kept), a subnormal 1e-40 (not flushed), the float
    // extremes and 1e30.
    const float samples[] { -0.0f, 1.0e-40f, FLT_MAX, -FLT_MAX, 1.0e30f, 0.25f, -0.75f,
                            notANumber, infinity, -infinity, 3.0f };
    // Only NaN and the infinities become 0.0. FLT_MAX survives here, unlike in the powered-on
    // chain.
    const float expected[] { -0.0f, 1.0e-40f, FLT_MAX, -FLT_MAX, 1.0e30f, 0.25f, -0.75f, 0.0f, 0.0f, 0.0f, 3.0f };

    juce::AudioBuffer<float> buffer (2, 64);
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            buffer.setSample (channel, i, samples[static_cast<size_t> (i + channel) % std::size (samples)]);

    render (*processor, buffer);

    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            ASSERT_TRUE (sameBits (buffer.getSample (channel, i), expected[static_cast<size_t> (i + channel) % std::size (expected)]))
                << "channel " << channel << ", sample " << i << ": " << buffer.getSample (channel, i);
}

TEST (UnusableInput, SilencingNonFiniteSamplesTouchesNothingElse)
{
    // Whole batches, as the chain's working buffers hold them.
    float samples[] { 0.5f, notANumber, -infinity, FLT_MAX, -0.0f, 1.0e-40f, infinity, -3.0f };
    const float expected[] { 0.5f, 0.0f, 0.0f, FLT_MAX, -0.0f, 1.0e-40f, 0.0f, -3.0f };

    // Returns true because at least one sample was replaced.
    EXPECT_TRUE (FiniteSamples::silenceNonFinite (samples, 8));
    for (size_t i = 0; i < std::size (samples); ++i)
        EXPECT_TRUE (sameBits (samples[i], expected[i])) << "sample " << i;

    // The batch is already clean after the first pass, so nothing is replaced and the result is
    // false. Finite extremes such as FLT_MAX do not count.
    EXPECT_FALSE (FiniteSamples::silenceNonFinite (samples, 8));
}

TEST (UnusableInput, AnActivationAtANonsenseRateKeepsTheOutputFiniteAndLeavesNoTrace)
{
    // The band filters cannot be designed for these rates: whatever the chain
    // holds then is caught and reset before it reaches the output. After the
    // next proper activation the processor renders exactly as one that was
    // activated properly both times.
    for (const auto rate : { 0.0, -44100.0 })
    {
        SCOPED_TRACE (testing::Message() << "rate " << rate);
        auto broken = makePreparedProcessor (48000.0);
        auto proper = makePreparedProcessor (48000.0);
        // Re-prepares a processor that was already prepared at 48 kHz, this time with an unusable
        // rate.
        broken->prepareToPlay (rate, 512);

        auto first = makeNoise (2, 2048, 0.8f);
        // A copy, so both processors receive identical input.
        auto firstProper = first;
        renderInBlocks (*broken, first, 512);
        // The proper processor's first output is not checked. It is rendered so both processors go
        // through the same history before the second activation.
        renderInBlocks (*proper, firstProper, 512);

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < first.getNumSamples(); ++i)
                ASSERT_TRUE (std::isfinite (first.getSample (channel, i))) << "sample " << i;

        // Both processors are re-prepared at the same proper rate. From here on their outputs must
        // agree.
        broken->prepareToPlay (48000.0, 512);
        proper->prepareToPlay (48000.0, 512);
        auto second = makeNoise (2, 2048, 0.8f, 9);
        auto secondProper = second;
        renderInBlocks (*broken, second, 512);
        renderInBlocks (*proper, secondProper, 512);

        // Compares only channel 0, sample for sample with exact equality.
        for (int i = 0; i < second.getNumSamples(); ++i)
            ASSERT_EQ (second.getSample (0, i), secondProper.getSample (0, i)) << "sample " << i;
    }
}
