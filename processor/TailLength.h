#pragma once

#include "processor/BandRingingBound.h"
#include "processor/FiniteSamples.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <limits>

// How long the output rings on once the input has stopped, until it stays
// below -90 dBFS: the tail the plug-in reports, so that a host that stops
// calling it (or ends an offline render) after the tail cuts nothing off.
// It is a bound worked out from the chain at the settings that ring longest
// (Room 100, Mix 100, Width 200, Output +12 dB) and for the largest input the
// chain carries, not a measurement, so it holds for every input and setting
// and does not change with them.
//
// It has two shares. The band filters ring on after the input stops, and
// after the largest input their ringing holds the tone stage at its ceiling
// for a while: the reverb's ring-out is counted from when that ringing can
// no longer be heard through it. How long that takes follows from each
// filter as designed at the rate (BandRingingBound): 0.131 s at every rate
// hosts run at, where the 180 Hz low-pass rings longest, but up to hours
// just above twice a band's frequency (4.6, 6.6 and 10.4 kHz), where that
// band is designed just under half the rate. The room reverb then rings
// longest by far. It keeps juce::Reverb's 44.1 kHz tuning at every host
// rate, so it rings for a fixed number of samples, about 136,600, not a
// fixed time. At 44.1 kHz the tail is about 142,400 samples, 3.2 s. The
// input that lines the reverb's response up at one instant rings about
// three quarters as long, real signals less: the bound takes every comb at
// its peak at once and the all-passes at their worst.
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
    // The dry path is twice dryLevel, at its largest at Room 0.
    inline constexpr double largestReverbDryGain = 1.0 * 2.0;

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

    // Anything louder reads as silence: +700 dBFS.
    inline constexpr double largestInput = FiniteSamples::largestCarried;

    // How much of the bands' ringing the tone stage takes in at most, each
    // band's largest weight summed: the low band at Tight +12 (0.62 of it,
    // and 0.28 of a tanh never steeper than 3.2), the low mids at Body +12,
    // the upper mids at Bite +12, the upper and top bands at Fizz +12 with
    // Air -12.
    inline constexpr double largestBandWeights = (0.62 + 0.28 * 3.2) + 1.2365 + 1.1412 + 0.6 + 0.82;

    // The saturator's steepest slope, at its largest drive (Bite +12 and
    // Room 100): 10^-0.5 * 2.7 / tanh(2.7).
    inline constexpr double toneStageSteepestSlope = 0.8615626098785347;

    // The part of -90 dBFS left to the band filters' ringing once their share
    // of the tail is over; the reverb's ring-out gets the rest.
    inline constexpr double ringingShareOfQuietest = 0.01;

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

    // The most the reverb's wet path gives on one output, per unit of the
    // largest tone-stage output on either side.
    inline double wetPathGain()
    {
        // A comb's loop is its feedback times a damping low-pass whose gain
        // is 1 at DC and never more, and its impulse response is never
        // negative: its output stays below its largest input over
        // (1 - feedback), and once the input has stopped it falls by the
        // feedback (1.75 dB) at least every longestCombDelay samples, counted
        // from one full pass after the stop.
        const auto combGain = 2.0 * reverbInputGain / (1.0 - combFeedback);
        return loudestOutputGain * widestWidthGain * reverbWetGain * allPassCascadeGain() * numCombs * combGain;
    }

    // The reverb's share of the tail, in samples at any host rate, counted
    // from the end of the band filters' share.
    inline double reverbRingOutSamples()
    {
        // The output's bound over the first full pass after the stop: +53.8 dBFS.
        const auto firstPassPeak = wetPathGain() * toneStageCeiling;
        const auto reverbsQuietest = quietestGain * (1.0 - ringingShareOfQuietest);

        const auto passesToQuiet = 1.0 + std::log (reverbsQuietest / firstPassPeak) / std::log (combFeedback);
        return passesToQuiet * longestCombDelay;
    }

    // The band filters' share of the tail, in samples at the rate their
    // bounds were designed for. Until it is over, their ringing counts as
    // input at the tone stage's ceiling, which the reverb's share allows
    // for; after it, what is left of the ringing adds at most its share of
    // -90 dBFS through the reverb's wet and dry paths together. Endless when
    // a band's design does not die out.
    inline double bandFiltersRingOutSamples (const std::array<BandRingingBound, ToneBandDesigns::numBands>& bands)
    {
        const auto reverbGain = wetPathGain() + loudestOutputGain * widestWidthGain * largestReverbDryGain;
        const auto inaudibleRinging = ringingShareOfQuietest * quietestGain / reverbGain;

        // What the tone stage would pass of a band's ringing per unit of its
        // bound, were it not held by its ceiling.
        const auto stagePerBound = largestInput * largestBandWeights * toneStageSteepestSlope;

        double samples = 0.0;

        for (const auto& band : bands)
        {
            if (! band.diesOut())
                return std::numeric_limits<double>::infinity();

            // From the first sample after the stop, as many as the band's
            // bound takes to fall to the inaudible.
            const auto toInaudible = std::log (stagePerBound * band.atFirstSample / inaudibleRinging)
                                   / -std::log (band.decayPerSample);
            samples = std::max (samples, toInaudible);
        }

        return samples;
    }

    // The same in seconds, with the band filters designed for the rate as
    // the chain designs them. Designing allocates: not for the audio thread.
    inline double bandFiltersRingOutSeconds (double sampleRate)
    {
        return bandFiltersRingOutSamples (BandRingingBound::ofBandsAt (sampleRate)) / sampleRate;
    }

    // The framework's client hands the host the tail in samples through an
    // int; a tail that does not fit is reported as one that never ends,
    // which the host is told as the largest count there is.
    inline constexpr double longestReportableSamples = INT_MAX;

    // The tail at a rate, given the band filters' share at it.
    inline double secondsAt (double sampleRate, double bandFiltersSeconds)
    {
        const auto seconds = reverbRingOutSamples() / sampleRate + bandFiltersSeconds;
        return seconds * sampleRate < longestReportableSamples ? seconds : std::numeric_limits<double>::infinity();
    }

    // The same, designing the band filters for the rate: allocates.
    inline double secondsAt (double sampleRate)
    {
        return secondsAt (sampleRate, bandFiltersRingOutSeconds (sampleRate));
    }
}
