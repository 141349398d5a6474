#pragma once

#include "processor/VectorMaths.h"

// The maths of one channel's tone stage, apart from the filters that feed it:
// the input sample and its five bands go in, one shaped and driven sample
// comes out. Every formula is a template over the value type, so the same
// text runs on one float (as the tests and the benchmark's baseline use it)
// and on a batch of four samples (the chain itself). Everything here is pure,
// so the figures the sound depends on can be checked without a processor.
namespace ChannelToneStage
{
    // The five filter outputs for one input sample, in the order the filters run.
    template <typename Value>
    struct BandsOf
    {
        Value low = Value (0.0f);       // 180 Hz low-pass (Tight)
        Value upper = Value (0.0f);     // 3300 Hz high-pass (Fizz, Air)
        Value lowMids = Value (0.0f);   // 340 Hz band-pass (Body)
        Value upperMids = Value (0.0f); // 2300 Hz band-pass (Bite)
        Value top = Value (0.0f);       // 5200 Hz high-pass (Air, Fizz)
    };

    // What one sample's settings become before any band is touched. Both
    // channel stages of a sample share them.
    template <typename Value>
    struct WeightsOf
    {
        Value tight = Value (0.0f);         // dB, handed to shapeLowBand as it is
        Value body = Value (0.0f);          // share of the low mids added
        Value bite = Value (0.0f);          // share of the upper mids added
        Value fizzAbove = Value (0.0f);     // max(fizz, 0) / 12
        Value fizzBelow = Value (0.0f);     // min(fizz, 0) / 12
        Value air = Value (0.0f);           // air / 12
        Value airAbove = Value (0.0f);      // max(air, 0) / 12
        Value drive = Value (1.0f);
        Value driveCeiling = Value (1.0f);  // max(tanh(drive), 0.001): divides out the drive's level change
    };

    using Bands = BandsOf<float>;
    using Weights = WeightsOf<float>;

    template <typename Value>
    Value bodyWeight (Value body)
    {
        return (VectorMaths::decibelsToGain (0.65f * body) - 1.0f) * 0.85f;
    }

    template <typename Value>
    Value biteWeight (Value bite)
    {
        return (VectorMaths::decibelsToGain (0.7f * bite) - 1.0f) * 0.7f;
    }

    // Bite below 0 dB leaves the drive alone; Room adds to it as well as to the reverb.
    template <typename Value>
    Value driveFor (Value bite, Value room)
    {
        return 1.0f + 1.3f * (VectorMaths::max (bite, Value (0.0f)) / 12.0f) + 0.4f * room;
    }

    template <typename Value>
    Value driveCeilingFor (Value drive)
    {
        return VectorMaths::max (VectorMaths::tanh (drive), Value (0.001f));
    }

    template <typename Value>
    WeightsOf<Value> weightsFor (Value tight, Value body, Value bite, Value fizz, Value air, Value room)
    {
        using VectorMaths::max, VectorMaths::min;
        const Value zero (0.0f);

        WeightsOf<Value> w;
        w.tight = tight;
        w.body = bodyWeight (body);
        w.bite = biteWeight (bite);
        w.fizzAbove = max (fizz, zero) / 12.0f;
        w.fizzBelow = min (fizz, zero) / 12.0f;
        w.air = air / 12.0f;
        w.airAbove = max (air, zero) / 12.0f;
        w.drive = driveFor (bite, room);
        w.driveCeiling = driveCeilingFor (w.drive);
        return w;
    }

    // Replaces the low band: Tight above 0 drives it into tanh and lowers the
    // clean part, below 0 takes up to a quarter of it away. Tight saturates at ±12.
    template <typename Value>
    Value shapeLowBand (Value low, Value tight)
    {
        const auto t = VectorMaths::clamp (tight / 12.0f, -1.0f, 1.0f);
        const auto tp = VectorMaths::max (t, Value (0.0f));
        const auto tn = VectorMaths::min (t, Value (0.0f));

        return (VectorMaths::tanh ((1.0f + 2.2f * tp) * low) - low) * (0.1f + 0.18f * tp)
             + (1.0f - 0.34f * tp) * low
             + 0.24f * tn * low;
    }

    // The input with its bands reweighted, before the saturator.
    template <typename Value>
    Value mixBands (Value x, const BandsOf<Value>& b, const WeightsOf<Value>& w)
    {
        auto y = x - b.low + shapeLowBand (b.low, w.tight);
        y += w.body * b.lowMids;
        y += w.bite * b.upperMids;

        // Either sign of Fizz takes the high bands down, never up.
        y += -0.6f * w.fizzAbove * b.upper - 0.28f * w.fizzAbove * b.top
             + 0.34f * w.fizzBelow * b.upper + 0.22f * w.fizzBelow * b.top;

        // Air moves the top band both ways; only lifting it also lifts the upper band.
        y += 0.54f * w.air * b.top + 0.18f * w.airAbove * b.upper;
        return y;
    }

    // The normalised tanh saturator: slope 10^-0.5 * drive / tanh(drive) for
    // small signals, ceiling 10^-0.5 / tanh(drive). 10^-0.5 (-10 dB) sets the
    // stage's level.
    template <typename Value>
    Value saturate (Value y, const WeightsOf<Value>& w)
    {
        return 0.316227766f * VectorMaths::tanh (w.drive * y) / w.driveCeiling;
    }

    template <typename Value>
    Value process (Value x, const BandsOf<Value>& bands, const WeightsOf<Value>& weights)
    {
        return saturate (mixBands (x, bands, weights), weights);
    }
}
