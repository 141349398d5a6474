#include "processor/BandRingingBound.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>

bool BandRingingBound::diesOut() const
{
    // Written so that a bound that is not a number does not die out either.
    return decayPerSample < 1.0 && atFirstSample < std::numeric_limits<double>::infinity();
}

double BandRingingBound::after (double samples) const
{
    return atFirstSample * std::pow (decayPerSample, samples - 1.0);
}

BandRingingBound BandRingingBound::of (const ToneBandDesigns::Coefficients& design)
{
    // b0 b1 b2 a1 a2, with a0 divided out, as the filter runs them.
    const auto* c = design.getRawCoefficients();
    const double b0 = c[0], b1 = c[1], b2 = c[2], a1 = c[3], a2 = c[4];

    // Past its first sample, h is the response of
    // (c1 z^-1 + c2 z^-2) / (1 + a1 z^-1 + a2 z^-2): for n >= 1,
    // h(n) = R1 p1^(n-1) + R2 p2^(n-1), with p the poles and R their
    // residues, so the magnitude of h summed from n is at most
    // |R| r^(n-1) / (1 - r) summed over both poles, r being each one's radius.
    const auto first = b1 - b0 * a1, second = b2 - b0 * a2;
    // a1 squared and 4 a2 are exact in double for float coefficients, so
    // poles that the design keeps apart stay apart here.
    const auto spread = std::sqrt (std::complex<double> (a1 * a1 - 4.0 * a2));
    const std::complex<double> poles[] { 0.5 * (-a1 + spread), 0.5 * (-a1 - spread) };

    BandRingingBound bound;

    for (size_t k = 0; k < 2; ++k)
    {
        const auto pole = poles[k];
        const auto residue = (first * pole + second) / (pole - poles[1 - k]);
        const auto radius = std::abs (pole);

        // Coinciding poles give an infinite residue, and so no bound: the
        // tail is then reported as endless, which still holds.
        bound.atFirstSample += std::abs (residue) / (1.0 - radius);
        bound.decayPerSample = std::max (bound.decayPerSample, radius);
    }

    return bound;
}

std::array<BandRingingBound, ToneBandDesigns::numBands> BandRingingBound::ofBandsAt (double sampleRate)
{
    const auto designs = ToneBandDesigns::designFor (sampleRate);
    std::array<BandRingingBound, ToneBandDesigns::numBands> bounds;

    for (size_t band = 0; band < designs.size(); ++band)
        bounds[band] = of (*designs[band]);

    return bounds;
}
