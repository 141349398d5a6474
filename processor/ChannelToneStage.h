#pragma once

#include "processor/VectorMaths.h"

// The maths of one channel's tone stage, apart from the filters that feed it:
// the input sample and its five bands go in, one shaped and driven sample
// comes out. Every formula is a template over the value type, so the same
// text runs on one float (as the tests and the benchmark's baseline use it)
// and on a batch of four samples (the chain itself). Nothing here keeps state,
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

    // How Tight reshapes the low band, worked out from Tight alone.
    template <typename Value>
    struct LowBandShapeOf
    {
        Value drive = Value (1.0f);         // 1 + 2.2 tp: how hard the low band goes into tanh
        Value saturation = Value (0.1f);    // 0.1 + 0.18 tp: how much of that saturation is added
        Value clean = Value (1.0f);         // 1 - 0.34 tp: how much of the clean low band stays
        Value cut = Value (0.0f);           // 0.24 tn: how much negative Tight takes away
    };

    // What one sample's settings become before any band is touched. Both
    // channel stages of a sample share them. Every factor that depends on
    // the settings alone is worked out here, once for as many samples as
    // share the settings; the stage multiplies the bands by them as they are.
    template <typename Value>
    struct WeightsOf
    {
        LowBandShapeOf<Value> low;
        Value body = Value (0.0f);          // share of the low mids added
        Value bite = Value (0.0f);          // share of the upper mids added
        Value upperFromFizzAbove = Value (0.0f);   // -0.6 max(fizz, 0) / 12
        Value topFromFizzAbove = Value (0.0f);     // 0.28 max(fizz, 0) / 12
        Value upperFromFizzBelow = Value (0.0f);   // 0.34 min(fizz, 0) / 12
        Value topFromFizzBelow = Value (0.0f);     // 0.22 min(fizz, 0) / 12
        Value topFromAir = Value (0.0f);           // 0.54 air / 12
        Value upperFromAir = Value (0.0f);         // 0.18 max(air, 0) / 12
        Value drive = Value (1.0f);
        Value driveCeiling = Value (1.0f);  // max(tanh(drive), 0.001): divides out the drive's level change
    };

    using Bands = BandsOf<float>;
    using Weights = WeightsOf<float>;

    // Tight saturates at ±12 dB.
    template <typename Value>
    LowBandShapeOf<Value> lowBandShapeFor (Value tight)
    {
        const auto t = VectorMaths::clamp (tight / 12.0f, -1.0f, 1.0f);
        const auto tp = VectorMaths::max (t, Value (0.0f));
        const auto tn = VectorMaths::min (t, Value (0.0f));
        return { 1.0f + 2.2f * tp, 0.1f + 0.18f * tp, 1.0f - 0.34f * tp, 0.24f * tn };
    }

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

    // Either sign of Fizz takes the high bands down, never up.
    template <typename Value>
    void setFizz (WeightsOf<Value>& w, Value fizz)
    {
        const auto above = VectorMaths::max (fizz, Value (0.0f)) / 12.0f;
        const auto below = VectorMaths::min (fizz, Value (0.0f)) / 12.0f;
        w.upperFromFizzAbove = -0.6f * above;
        w.topFromFizzAbove = 0.28f * above;
        w.upperFromFizzBelow = 0.34f * below;
        w.topFromFizzBelow = 0.22f * below;
    }

    // Air moves the top band both ways; only lifting it also lifts the upper band.
    template <typename Value>
    void setAir (WeightsOf<Value>& w, Value air)
    {
        w.topFromAir = 0.54f * (air / 12.0f);
        w.upperFromAir = 0.18f * (VectorMaths::max (air, Value (0.0f)) / 12.0f);
    }

    template <typename Value>
    void setDrive (WeightsOf<Value>& w, Value bite, Value room)
    {
        w.drive = driveFor (bite, room);
        w.driveCeiling = driveCeilingFor (w.drive);
    }

    template <typename Value>
    WeightsOf<Value> weightsFor (Value tight, Value body, Value bite, Value fizz, Value air, Value room)
    {
        WeightsOf<Value> w;
        w.low = lowBandShapeFor (tight);
        w.body = bodyWeight (body);
        w.bite = biteWeight (bite);
        setFizz (w, fizz);
        setAir (w, air);
        setDrive (w, bite, room);
        return w;
    }

    // Replaces the low band: Tight above 0 drives it into tanh and lowers the
    // clean part, below 0 takes up to a quarter of it away.
    template <typename Value>
    Value shapeLowBand (Value low, const LowBandShapeOf<Value>& shape)
    {
        return (VectorMaths::tanh (shape.drive * low) - low) * shape.saturation
             + shape.clean * low
             + shape.cut * low;
    }

    template <typename Value>
    Value shapeLowBand (Value low, Value tight)
    {
        return shapeLowBand (low, lowBandShapeFor (tight));
    }

    // The input with its bands reweighted, before the saturator.
    template <typename Value>
    Value mixBands (Value x, const BandsOf<Value>& b, const WeightsOf<Value>& w)
    {
        auto y = x - b.low + shapeLowBand (b.low, w.low);
        y += w.body * b.lowMids;
        y += w.bite * b.upperMids;
        y += w.upperFromFizzAbove * b.upper - w.topFromFizzAbove * b.top
             + w.upperFromFizzBelow * b.upper + w.topFromFizzBelow * b.top;
        y += w.topFromAir * b.top + w.upperFromAir * b.upper;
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
