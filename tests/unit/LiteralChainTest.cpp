/*
 * LiteralChain reads the same parameters through a reference to the processor and ramps them with
 * its own smoothers over the same times. For each sample it runs the five filter pairs, the tone
 * stage, the reverb, width, mix, output and power, then keeps meter and clip levels with the same
 * per-block decay. The test feeds the prepared processor and the literal chain identical noise
 * blocks, moves the settings on a fixed schedule, and compares samples and meters after each
 * block. Both must start from the same settings, which is why the literal chain is built after the
 * processor is prepared.
 */
#include "tests/support/PreparedProcessor.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

// processBlock runs the chain in sections, both channels' filters in SIMD
// lanes and the stage maths four samples at a time, with a vectorised tanh.
// This test keeps a literal transcription of the chain, every formula
// evaluated afresh for every sample in float with the C library's maths, and
// holds processBlock to it while the settings move: every output sample
// within 2e-6 (-114 dBFS) of it, and the meters with it.

namespace
{
    // A parameter id paired with its smoothing time in seconds.
    struct Ramp
    {
        const char* id;
        double seconds;
    };

    // Order matters: process unpacks the smoothed values by index as tight, body, bite, fizz, air,
    // width, room, mix, output gain and power, and scaled converts them by those same indices.
    constexpr std::array<Ramp, 10> smoothed { {
        { ParameterIds::tight, 0.03 }, { ParameterIds::body, 0.03 }, { ParameterIds::bite, 0.03 },
        { ParameterIds::fizz, 0.03 },  { ParameterIds::air, 0.03 },  { ParameterIds::width, 0.04 },
        { ParameterIds::room, 0.04 },  { ParameterIds::mix, 0.03 },  { ParameterIds::output, 0.03 },
        { ParameterIds::power, 0.03 },
    } };

    float G (float decibels) { return juce::Decibels::decibelsToGain (decibels); }

    // Meter reading for one sample. Magnitudes up to 1e-6 read 0; others map -60 dB to 0 and 0 dB
    // to 1, clamped. For example, 0.1 is -20 dB and reads 40/60, about 0.667.
    float meter (float x)
    {
        if (std::abs (x) <= 0.000001f)
            return 0.0f;
        return juce::jlimit (0.0f, 1.0f, juce::jmap (juce::Decibels::gainToDecibels (std::abs (x), -72.0f), -60.0f, 0.0f, 0.0f, 1.0f));
    }

    class LiteralChain
    {
    public:
        // Copies the five band designs into both channels' filters and starts each smoother at its
        // current scaled value, so the first block does not ramp up from zero.
        LiteralChain (const VellicorAudioProcessor& source, double rate, int numIn)
            : processor (source), inputs (numIn)
        {
            using C = juce::dsp::IIR::Coefficients<float>;
            const C::Ptr designs[] { C::makeLowPass (rate, 180.0f), C::makeHighPass (rate, 3300.0f),
                                     C::makeBandPass (rate, 340.0f, 0.7f), C::makeBandPass (rate, 2300.0f, 0.8f),
                                     C::makeHighPass (rate, 5200.0f) };
            for (size_t band = 0; band < 5; ++band)
                for (auto& filter : filters[band])
                {
                    *filter.coefficients = *designs[band];
                    filter.reset();
                }

            for (size_t k = 0; k < smoothers.size(); ++k)
            {
                smoothers[k].reset (rate, smoothed[k].seconds);
                smoothers[k].setCurrentAndTargetValue (scaled (k));
            }
        }

        // Retargets every smoother once per block from the processor's current values, so a
        // setting changed between blocks ramps on from wherever the last block left it.
        void process (juce::AudioBuffer<float>& buffer)
        {
            const auto n = buffer.getNumSamples();
            for (size_t k = 0; k < smoothers.size(); ++k)
                smoothers[k].setTargetValue (scaled (k));

            // The reverb follows room's target rather than its ramp and is set once per block.
            // Room 40 % gives a room size of 0.288, wet 0.23 and dry 0.936.
            const auto r = scaled (6);
            juce::Reverb::Parameters p;
            p.roomSize = 0.2f + 0.22f * r;
            p.damping = 0.42f;
            p.wetLevel = 0.15f + 0.2f * r;
            p.dryLevel = 1.0f - 0.16f * r;
            p.width = 1.0f;
            p.freezeMode = 0.0f;
            reverb.setParameters (p);

            float inPeak[2] {}, outPeak[2] {}, clipSum = 0.0f;

            for (int i = 0; i < n; ++i)
            {
                std::array<float, 10> v {};
                for (size_t k = 0; k < v.size(); ++k)
                    v[k] = smoothers[k].getNextValue();
                const auto [tight, body, bite, fizz, air, width, room, mix, gain, power] = v;

                // With no input channel the chain sees silence. With one, the right side copies
                // the left, so both channel sets of filters run on the same signal.
                const auto inL = inputs >= 1 ? buffer.getSample (0, i) : 0.0f;
                const auto inR = inputs >= 2 ? buffer.getSample (1, i) : inL;

                auto L = stage (inL, 0, tight, body, bite, fizz, air, room);
                auto R = stage (inR, 1, tight, body, bite, fizz, air, room);
                reverb.processStereo (&L, &R, 1);

                const auto mid = (L + R) * 0.5f;
                // The side signal is scaled by width, clamped between 0.6 and 2, so a width
                // setting of 0 still keeps 0.6 of the side.
                const auto side = (L - R) * 0.5f * juce::jlimit (0.6f, 2.0f, width);
                const auto L2 = mid + side, R2 = mid - side;
                // Mix blends from the dry input to the processed signal, and output gain applies
                // to the blend.
                const auto Lo = (inL + (L2 - inL) * mix) * gain;
                const auto Ro = (inR + (R2 - inR) * mix) * gain;
                // The clip measure sums how far each output sample rises above 0.97. It is taken
                // before the power blend, so it keeps counting while bypassed.
                clipSum += std::max (std::abs (Lo) - 0.97f, 0.0f) + std::max (std::abs (Ro) - 0.97f, 0.0f);
                const auto outL = inL + (Lo - inL) * power;
                const auto outR = inR + (Ro - inR) * power;

                if (inputs >= 1) buffer.setSample (0, i, outL);
                if (inputs >= 2) buffer.setSample (1, i, outR);

                inPeak[0] = std::max (inPeak[0], meter (inL));
                outPeak[0] = std::max (outPeak[0], meter (outL));
                if (inputs >= 2)
                {
                    inPeak[1] = std::max (inPeak[1], meter (inR));
                    outPeak[1] = std::max (outPeak[1], meter (outR));
                }
            }

            for (int c = 0; c < 2; ++c)
            {
                // Each meter falls to 0.86 of its last reading per block unless the block's peak
                // is higher.
                inputLevels[c] = std::max (inputLevels[c] * 0.86f, inPeak[c]);
                outputLevels[c] = std::max (outputLevels[c] * 0.86f, outPeak[c]);
            }
            // The clip level is 8 times the mean overshoot per sample and channel, capped at 1;
            // max(inputs, 1) keeps the divisor nonzero. For example, 0.25 of total overshoot over
            // 2 × 64 samples gives 8 × 0.25 / 128 = 0.015625. The level then decays by 0.84 per
            // block.
            const auto clip = juce::jlimit (0.0f, 1.0f, 8.0f * clipSum / static_cast<float> (std::max (std::max (inputs, 1) * n, 1)));
            clipLevel = std::max (clipLevel * 0.84f, clip);
        }

        float inputLevels[2] {}, outputLevels[2] {}, clipLevel = 0.0f;

    private:
        const VellicorAudioProcessor& processor;
        int inputs;
        std::array<std::array<juce::dsp::IIR::Filter<float>, 2>, 5> filters;
        juce::Reverb reverb;
        std::array<juce::SmoothedValue<float>, 10> smoothers;

        // Width, room and mix go from percent to 0–1; output goes from decibels to gain; power
        // becomes 1 at 0.5 or more and 0 otherwise. The tone controls stay in their own units.
        float scaled (size_t k) const
        {
            const auto raw = processor.getParameterValue (smoothed[k].id);
            if (k >= 5 && k <= 7) return raw * 0.01f;
            if (k == 8) return G (raw);
            if (k == 9) return raw >= 0.5f ? 1.0f : 0.0f;
            return raw;
        }

        // All five filters advance on every sample, even when a control scales their term to zero,
        // so their state keeps pace with the processor's.
        float stage (float x, size_t set, float tight, float body, float bite, float fizz, float air, float room)
        {
            const auto lp = filters[0][set].processSample (x);
            const auto hp3300 = filters[1][set].processSample (x);
            const auto bp340 = filters[2][set].processSample (x);
            const auto bp2300 = filters[3][set].processSample (x);
            const auto hp5200 = filters[4][set].processSample (x);

            // Tight maps ±12 to ±1. Positive values push the low band into tanh and trim its
            // level. Negative values scale it down, to 0.76 at -12. Even at 0, a tenth of tanh(lp)
            // - lp is added.
            const auto t = juce::jlimit (-1.0f, 1.0f, tight / 12.0f);
            const auto tp = std::max (t, 0.0f), tn = std::min (t, 0.0f);
            const auto low = (std::tanh ((1.0f + 2.2f * tp) * lp) - lp) * (0.1f + 0.18f * tp)
                           + (1.0f - 0.34f * tp) * lp + 0.24f * tn * lp;

            // Subtracting lp and adding low replaces the input's low band with its shaped version.
            auto y = x - lp + low;
            y += (G (0.65f * body) - 1.0f) * 0.85f * bp340;
            y += (G (0.7f * bite) - 1.0f) * 0.7f * bp2300;
            const auto fp = std::max (fizz, 0.0f), fn = std::min (fizz, 0.0f);
            y += -0.6f * (fp / 12.0f) * hp3300 - 0.28f * (fp / 12.0f) * hp5200
                 + 0.34f * (fn / 12.0f) * hp3300 + 0.22f * (fn / 12.0f) * hp5200;
            y += 0.54f * (air / 12.0f) * hp5200 + 0.18f * (std::max (air, 0.0f) / 12.0f) * hp3300;

            // Drive rises with positive bite and with room; for example, bite 12 and room 0.4 give
            // 1 + 1.3 + 0.16 = 2.46. Dividing by tanh(drive) keeps an input of 1 at the same peak
            // for every drive, and 0.316227766 is the -10 dB level.
            const auto drive = 1.0f + 1.3f * (std::max (bite, 0.0f) / 12.0f) + 0.4f * room;
            return 0.316227766f * std::tanh (drive * y) / std::max (std::tanh (drive), 0.001f);
        }
    };

    // A new setting every few blocks: ramps that overlap, ramps cut short,
    // and stretches long enough for every ramp to end.
    void moveSettings (VellicorAudioProcessor& processor, int step)
    {
        // phase = (step × 5 mod 11) / 10 steps through tenths from 0 to 1; step 25 gives 125 mod
        // 11 = 4, so a phase of 0.4. Bite and room are skipped on some steps so that their ramps
        // overlap the others. Tight is asked for up to ±14, beyond the ±12 the literal stage
        // clamps to.
        const auto phase = static_cast<float> ((step * 5) % 11) / 10.0f;
        processor.setParameterValue (ParameterIds::tight, -14.0f + 28.0f * phase);
        processor.setParameterValue (ParameterIds::body, 12.0f - 24.0f * phase);
        if (step % 2 == 0) processor.setParameterValue (ParameterIds::bite, -12.0f + 24.0f * phase);
        processor.setParameterValue (ParameterIds::fizz, step % 3 == 0 ? -9.0f : 7.0f);
        processor.setParameterValue (ParameterIds::air, -12.0f + 24.0f * (1.0f - phase));
        processor.setParameterValue (ParameterIds::width, 200.0f * phase);
        if (step % 3 != 1) processor.setParameterValue (ParameterIds::room, 100.0f * phase);
        processor.setParameterValue (ParameterIds::mix, 100.0f - 60.0f * phase);
        processor.setParameterValue (ParameterIds::output, step % 4 == 0 ? 12.0f : -6.0f * phase);
        processor.setParameterValue (ParameterIds::power, step % 5 == 3 ? 0.0f : 1.0f);
    }
}

// Five combinations of rate, channel count and block size. Block size 37 is not a multiple of the
// four samples the stage handles at a time. Each case runs 300 blocks, moving the settings every
// 25 blocks and also every 7 after block 150.
TEST (LiteralChain, ProcessBlockStaysWithinTwoMillionthsOfTheFormulasWhileSettingsMove)
{
    const struct { double rate; int channels, blockSize; } cases[] {
        { 44100.0, 2, 64 }, { 48000.0, 2, 512 }, { 96000.0, 2, 37 }, { 48000.0, 1, 128 }, { 44100.0, 1, 1000 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.rate << " Hz, " << c.channels << " channel(s), blocks of " << c.blockSize);
        // Room starts at 40 on the prepared processor, and the literal chain is built afterwards,
        // so its smoothers start from the same values.
        auto processor = makePreparedProcessor (c.rate, { { ParameterIds::room, 40.0f } }, c.channels, c.blockSize);
        LiteralChain literal (*processor, c.rate, c.channels);

        for (int block = 0; block < 300; ++block)
        {
            if (block % 25 == 0 || (block > 150 && block % 7 == 0))
                moveSettings (*processor, block);

            // Full scale now and then, to reach the clip measure.
            const auto input = makeNoise (c.channels, c.blockSize, block % 9 == 0 ? 1.0f : 0.4f, static_cast<unsigned> (block));
            // Two copies of one noise block, so both chains process identical samples.
            auto fast = input;
            auto slow = input;
            render (*processor, fast);
            literal.process (slow);

            for (int channel = 0; channel < c.channels; ++channel)
                for (int i = 0; i < c.blockSize; ++i)
                    ASSERT_NEAR (fast.getSample (channel, i), slow.getSample (channel, i), 2.0e-6f)
                        << "block " << block << ", channel " << channel << ", sample " << i;

            // Meters are checked for both channels even with one input; in that case the second
            // channel's levels stay at 0 in the literal chain, and the processor must match.
            for (int channel = 0; channel < 2; ++channel)
            {
                ASSERT_NEAR (processor->getInputLevel (channel), literal.inputLevels[channel], 1.0e-6f) << "block " << block;
                ASSERT_NEAR (processor->getOutputLevel (channel), literal.outputLevels[channel], 1.0e-6f) << "block " << block;
            }
            ASSERT_NEAR (processor->getClipLevel(), literal.clipLevel, 1.0e-6f) << "block " << block;
        }
    }
}
