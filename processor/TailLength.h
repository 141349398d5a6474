#pragma once

#include <cmath>

// How long the output rings on once the input has stopped, until it stays
// below -90 dBFS: the tail the plug-in reports, so that a host that stops
// calling it (or ends an offline render) after the tail cuts nothing off.
// It is a bound worked out from the chain at the settings that ring longest
// (Room 100, Mix 100, Width 200, Output +12 dB), not a measurement, so it
// holds at every setting and does not change with them.
//
// The room reverb rings longest by far. It keeps juce::Reverb's 44.1 kHz
// tuning at every host rate, so it rings for a fixed number of samples, not
// a fixed time; the host reads the tail in samples and sees nearly the same
// count at every rate. At 44.1 kHz the bound is about 136,500 samples, 3.1 s;
// real signals ring about two thirds as long, as the combs rarely add in
// step and the all-passes rarely meet their worst case.
namespace TailLength
{
    inline constexpr double quietestGain = 3.1622776601683795e-5;   // -90 dBFS

    // What the reverb takes in: ChannelToneStage::saturate's ceiling at its
    // lowest drive, 10^-0.5 / tanh(1).
    inline constexpr double toneStageCeiling = 0.41521821503473455;

    // roomReverbSettings (1.0f) as juce::Reverb scales it: feedback is
    // roomSize * 0.28 + 0.7, the wet gain three times wetLevel at width 1.
    inline constexpr double combFeedback = 0.42 * 0.28 + 0.7;
    inline constexpr double reverbWetGain = 0.35 * 3.0;

    // juce::Reverb's own figures. The right-hand side's delays are 23 samples
    // longer than the left's, so they bound both sides.
    inline constexpr double reverbInputGain = 0.015;   // on L + R
    inline constexpr int numCombs = 8;
    inline constexpr double longestCombDelay = 1617 + 23;
    inline constexpr double allPassDelays[] { 556 + 23, 441 + 23, 341 + 23, 225 + 23 };
    inline constexpr double allPassFeedback = 0.5;

    // Width 200 % gives 1.5 L - 0.5 R on the left and the mirror on the right.
    // Mix and the power crossfade only scale the wet signal down once the
    // dry input has stopped.
    inline constexpr double widestWidthGain = 2.0;
    inline constexpr double loudestOutputGain = 3.9810717055349722;   // +12 dB

    // The band filters ring on after the input stops; the reverb passes
    // their ringing through its dry path and into its combs. The slowest,
    // the 180 Hz low-pass, decays by 6,900 dB a second at every rate, so
    // 30 ms on its ringing is some 200 dB down, even after an input well
    // above full scale. Those 30 ms count as if the input were still at its
    // largest: the comb bound holds for any input up to that.
    inline constexpr double bandFiltersRingOutSeconds = 0.03;

    // The worst-case gain of the four all-passes in series. Their input, the
    // sum of the combs, stays within a bound that falls by combFeedback every
    // longestCombDelay samples after the stop, so a sample k samples ago can
    // be larger than the bound now by combFeedback^(-k / longestCombDelay).
    // Weighting each all-pass's impulse response (-1 now, 0.5^(j - 1) j
    // delays ago) by that growth gives 108 for the four; 81 against a steady
    // bound.
    inline double allPassCascadeGain()
    {
        double gain = 1.0;

        for (const auto delay : allPassDelays)
        {
            const auto growthPerDelay = std::pow (combFeedback, -delay / longestCombDelay);
            gain *= 1.0 + growthPerDelay / (1.0 - allPassFeedback * growthPerDelay);
        }

        return gain;
    }

    // The reverb's share of the tail, in samples at any host rate.
    inline double reverbRingOutSamples()
    {
        // A comb's loop is its feedback times a damping low-pass whose gain
        // is 1 at DC and never more, and its impulse response is never
        // negative: its output stays below its largest input over
        // (1 - feedback), and once the input has stopped it falls by the
        // feedback (1.75 dB) at least every longestCombDelay samples, counted
        // from one full pass after the stop.
        const auto combPeak = 2.0 * toneStageCeiling * reverbInputGain / (1.0 - combFeedback);
        // The output's bound over that first pass: +55.6 dBFS.
        const auto firstPassPeak = loudestOutputGain * widestWidthGain * reverbWetGain * allPassCascadeGain()
                                 * numCombs * combPeak;

        const auto passesToQuiet = 1.0 + std::log (quietestGain / firstPassPeak) / std::log (combFeedback);
        return passesToQuiet * longestCombDelay;
    }

    inline double secondsAt (double sampleRate)
    {
        return reverbRingOutSamples() / sampleRate + bandFiltersRingOutSeconds;
    }
}
