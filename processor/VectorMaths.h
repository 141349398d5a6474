#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <xsimd/xsimd.hpp>

#include <algorithm>
#include <cmath>
#include <type_traits>

// The maths the chain's formulas need, for one float and for a batch of four.
// The formulas are written once, as templates over the value type, and call
// these: a float gets the C library's functions as it always has, a batch gets
// xsimd's vectorised ones (its tanh is within 2 ulp of glibc's over the audio
// range). SSE2 is the x86-64 baseline, so no run-time CPU check is needed.
namespace VectorMaths
{
    using Batch = xsimd::batch<float, xsimd::sse2>;
    inline constexpr size_t batchSize = Batch::size;

    inline float tanh (float x)                        { return std::tanh (x); }
    inline Batch tanh (const Batch& x)                 { return xsimd::tanh (x); }

    inline float max (float a, float b)                { return std::max (a, b); }
    inline Batch max (const Batch& a, const Batch& b)  { return xsimd::max (a, b); }

    inline float min (float a, float b)                { return std::min (a, b); }
    inline Batch min (const Batch& a, const Batch& b)  { return xsimd::min (a, b); }

    inline float abs (float x)                         { return std::abs (x); }
    inline Batch abs (const Batch& x)                  { return xsimd::abs (x); }

    inline float clamp (float x, float low, float high) { return std::clamp (x, low, high); }
    inline Batch clamp (const Batch& x, float low, float high) { return xsimd::min (xsimd::max (x, Batch (low)), Batch (high)); }

    // The framework's decibelsToGain: 10^(dB/20), 0 at or below -100 dB.
    inline float decibelsToGain (float decibels)       { return juce::Decibels::decibelsToGain (decibels); }
    inline Batch decibelsToGain (const Batch& decibels)
    {
        return xsimd::select (decibels > Batch (-100.0f), xsimd::exp10 (decibels * 0.05f), Batch (0.0f));
    }

    // Number of samples rounded up to whole batches.
    inline int roundUpToBatches (int numSamples)
    {
        return (numSamples + static_cast<int> (batchSize) - 1) / static_cast<int> (batchSize) * static_cast<int> (batchSize);
    }

    // One value from samples[0] on: a float, or a batch of the next four.
    template <typename Value>
    Value loadAs (const float* samples)
    {
        if constexpr (std::is_same_v<Value, float>)
            return *samples;
        else
            return Value::load_unaligned (samples);
    }

    inline void store (float* samples, float x)        { *samples = x; }
    inline void store (float* samples, const Batch& x) { x.store_unaligned (samples); }

    inline float largestOf (const Batch& x)
    {
        alignas (16) float lanes[batchSize];
        x.store_aligned (lanes);
        return *std::max_element (lanes, lanes + batchSize);
    }
}
