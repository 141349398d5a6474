#pragma once

#include "processor/VectorMaths.h"

#include <cfloat>

// What the chain does with samples it cannot carry: NaN, infinities, and
// finite values so large that the chain's own gains (filter states, drive,
// output gain) would carry them past the float range.
namespace FiniteSamples
{
    // Far above any real signal (+700 dBFS), and still 3000 times below the
    // float range, more than any gain along the chain.
    inline constexpr float largestCarried = 1.0e35f;

    // The sample if its magnitude is at most `largest`, silence otherwise
    // (NaN included).
    template <typename Value>
    Value withinOrSilence (Value sample, float largest)
    {
        if constexpr (std::is_same_v<Value, float>)
            return std::abs (sample) <= largest ? sample : 0.0f;
        else
            return xsimd::select (xsimd::abs (sample) <= Value (largest), sample, Value (0.0f));
    }

    // A sample as the chain reads it: unusable samples read as silence.
    template <typename Value>
    Value readable (Value sample)
    {
        return withinOrSilence (sample, largestCarried);
    }

    // A sample passed through untouched, unless it is not a number or infinite.
    template <typename Value>
    Value finiteOrSilence (Value sample)
    {
        return withinOrSilence (sample, FLT_MAX);
    }

    // Replaces every sample that is not finite with silence; true if there
    // was one. Reads and writes numSamples rounded up to whole batches.
    inline bool silenceNonFinite (float* samples, int numSamples)
    {
        using VectorMaths::Batch;
        const auto length = VectorMaths::roundUpToBatches (numSamples);

        // x - x is 0 for every finite x and NaN otherwise, so one sum tells.
        auto sum = Batch (0.0f);
        for (int i = 0; i < length; i += static_cast<int> (VectorMaths::batchSize))
        {
            const auto x = VectorMaths::loadAs<Batch> (samples + i);
            sum += x - x;
        }

        if (xsimd::hadd (sum) == 0.0f)
            return false;

        for (int i = 0; i < length; i += static_cast<int> (VectorMaths::batchSize))
            VectorMaths::store (samples + i, finiteOrSilence (VectorMaths::loadAs<Batch> (samples + i)));

        return true;
    }
}
