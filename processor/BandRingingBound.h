#pragma once

#include "processor/ToneBandDesigns.h"

#include <array>

// How much a band filter can still give out once its input has stopped.
// n samples after its last input sample, its output is the past inputs
// weighted by its impulse response h from n on, so per unit of the largest
// input it is at most the magnitude of h summed from n: as much as an input
// whose signs follow h's gives. That sum is bounded here from the filter's
// poles and their residues, as the filter is designed, so that it holds at
// whatever rate the design was made for, including those at which a band
// sits just under half the rate and rings for tens of seconds.
struct BandRingingBound
{
    // The bound one sample after the last input, per unit of input.
    double atFirstSample = 0.0;
    // What the bound is multiplied by every further sample: the radius of
    // the slower pole.
    double decayPerSample = 0.0;

    // False when the design does not die out (a pole on or outside the unit
    // circle, or two that coincide), so that no bound is given.
    bool diesOut() const;

    // The bound `samples` (1 or more) after the last input, per unit of input.
    double after (double samples) const;

    static BandRingingBound of (const ToneBandDesigns::Coefficients& design);

    // The chain's band filters, designed for the rate as the tone stage
    // designs them, in the tone stage's order. Designing allocates.
    static std::array<BandRingingBound, ToneBandDesigns::numBands> ofBandsAt (double sampleRate);
};
