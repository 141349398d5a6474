#pragma once

#include <juce_dsp/juce_dsp.h>

#include <array>

// The five band filters of a channel's tone stage, designed for a sample
// rate: 180 Hz low-pass (Tight), 3300 Hz high-pass (Fizz, Air), 340 Hz
// band-pass Q 0.7 (Body), 2300 Hz band-pass Q 0.8 (Bite) and 5200 Hz
// high-pass (Air, Fizz), in that order.
namespace ToneBandDesigns
{
    using Coefficients = juce::dsp::IIR::Coefficients<float>;
    inline constexpr size_t numBands = 5;

    // Where a band that reaches half the rate is held, as a part of the rate.
    inline constexpr double heldFraction = 0.45;

    // A band's frequency as designed at the rate. The framework's formulas
    // give an unstable filter at or above half the rate, so a band that
    // reaches it is held at 0.45 of the rate; above 10.4 kHz no band does.
    float frequencyAt (float frequency, double sampleRate);

    // Whether both of a design's poles lie inside the unit circle.
    bool isStable (const Coefficients& design);

    // The five bands at the rate. A band whose design at frequencyAt comes
    // out unstable, as the framework's float maths can make it within a
    // hertz or two above twice the band's frequency, is held at 0.45 of the
    // rate too.
    std::array<Coefficients::Ptr, numBands> designFor (double sampleRate);
}
