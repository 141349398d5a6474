#pragma once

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

    // Replaces the low band: Tight above 0 drives it into tanh and lowers the
    // clean part, below 0 takes up to a quarter of it away. Tight saturates at ±12.
    float shapeLowBand (float low, float tight);

    // The input with its bands reweighted, before the saturator.
    float mixBands (float x, const Bands& bands, const Weights& weights);

    // The normalised tanh saturator: slope 10^-0.5 * drive / tanh(drive) for
    // small signals, ceiling 10^-0.5 / tanh(drive).
    float saturate (float y, const Weights& weights);

    inline float process (float x, const Bands& bands, const Weights& weights)
    {
        return saturate (mixBands (x, bands, weights), weights);
    }

    // Gives the same weights as weightsFor, but only evaluates the power and
    // tanh terms again when the settings they depend on have moved: with
    // steady settings that is never, and a ramp touches only its own terms.
    class WeightsCache
    {
    public:
        const Weights& follow (float tight, float body, float bite, float fizz, float air, float room);

    private:
        Weights weights;
        float lastBody = 0.0f, lastBite = 0.0f, lastRoom = 0.0f;
        bool primed = false;
    };
}
