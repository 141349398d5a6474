#pragma once

#include <algorithm>
#include <cmath>

// The maths of one channel's tone stage for one sample, apart from the filters
// that feed it: the input sample and its five bands go in, one shaped and
// driven sample comes out. Everything here is pure so that the figures the
// sound depends on can be checked without a processor.
namespace ChannelToneStage
{
    // The five filter outputs for one input sample, in the order the filters run.
    struct Bands
    {
        float low = 0.0f;       // 180 Hz low-pass (Tight)
        float upper = 0.0f;     // 3300 Hz high-pass (Fizz, Air)
        float lowMids = 0.0f;   // 340 Hz band-pass (Body)
        float upperMids = 0.0f; // 2300 Hz band-pass (Bite)
        float top = 0.0f;       // 5200 Hz high-pass (Air, Fizz)
    };

    // What one sample's settings become before any band is touched. Both
    // channel stages of a sample share them.
    struct Weights
    {
        float tight = 0.0f;         // dB, handed to shapeLowBand as it is
        float body = 0.0f;          // share of the low mids added
        float bite = 0.0f;          // share of the upper mids added
        float fizzAbove = 0.0f;     // max(fizz, 0) / 12
        float fizzBelow = 0.0f;     // min(fizz, 0) / 12
        float air = 0.0f;           // air / 12
        float airAbove = 0.0f;      // max(air, 0) / 12
        float drive = 1.0f;
        float driveCeiling = 1.0f;  // max(tanh(drive), 0.001): divides out the drive's level change
    };

    float bodyWeight (float body);
    float biteWeight (float bite);
    float driveFor (float bite, float room);
    float driveCeilingFor (float drive);

    // The straightforward derivation, every value computed afresh.
    Weights weightsFor (float tight, float body, float bite, float fizz, float air, float room);

    // The per-sample functions below are defined inline: they run twice for
    // every sample, inside the audio thread's loop.

    // Replaces the low band: Tight above 0 drives it into tanh and lowers the
    // clean part, below 0 takes up to a quarter of it away. Tight saturates at ±12.
    inline float shapeLowBand (float low, float tight)
    {
        const auto t = std::clamp (tight / 12.0f, -1.0f, 1.0f);
        const auto tp = std::max (t, 0.0f);
        const auto tn = std::min (t, 0.0f);

        return (std::tanh ((1.0f + 2.2f * tp) * low) - low) * (0.1f + 0.18f * tp)
             + (1.0f - 0.34f * tp) * low
             + 0.24f * tn * low;
    }

    // The input with its bands reweighted, before the saturator.
    inline float mixBands (float x, const Bands& b, const Weights& w)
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
    inline float saturate (float y, const Weights& w)
    {
        return 0.316227766f * std::tanh (w.drive * y) / w.driveCeiling;
    }

    inline float process (float x, const Bands& bands, const Weights& weights)
    {
        return saturate (mixBands (x, bands, weights), weights);
    }

    // Gives the same weights as weightsFor, but only evaluates a term again
    // when a setting it depends on has moved: with steady settings nothing is
    // recomputed, and a ramp touches only its own terms.
    class WeightsCache
    {
    public:
        const Weights& follow (float tight, float body, float bite, float fizz, float air, float room)
        {
            if (primed && tight == last.tight && body == last.body && bite == last.bite
                && fizz == last.fizz && air == last.air && room == last.room)
                return weights;

            return refresh ({ tight, body, bite, fizz, air, room });
        }

    private:
        struct Inputs
        {
            float tight, body, bite, fizz, air, room;
        };

        const Weights& refresh (const Inputs& next);

        Weights weights;
        Inputs last {};
        bool primed = false;
    };
}
