#pragma once

// The meters' display scale and their per-block decay. 0 stands for -60 dBFS
// or less, 1 for 0 dBFS or more, linear in dB between.
namespace MeterScale
{
    // Applied once per block, so shorter host blocks make the meters fall faster.
    inline constexpr float levelDecay = 0.86f;
    inline constexpr float clipDecay = 0.84f;

    // Never falls as |sample| grows, so a block's largest |sample| maps to the
    // block's largest level.
    float levelFor (float sample);

    // Eight times the mean overshoot above 0.97 per input channel and sample,
    // clamped to 0..1; a block without input channels counts as one channel.
    float clipFor (float overshootSum, int numInputChannels, int numSamples);

    // The next published value: the previous one decayed by a step, or the
    // block's own value if that is higher.
    float decayTowards (float previous, float decay, float blockValue);
}
