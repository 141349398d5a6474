#include "processor/ToneBandDesigns.h"

#include <cmath>

namespace ToneBandDesigns
{
    float frequencyAt (float frequency, double sampleRate)
    {
        const auto nyquist = 0.5 * sampleRate;
        return static_cast<double> (frequency) < nyquist ? frequency : static_cast<float> (heldFraction * sampleRate);
    }

    bool isStable (const Coefficients& design)
    {
        // b0 b1 b2 a1 a2, with a0 divided out: both poles lie inside the unit
        // circle exactly when |a2| < 1 and |a1| < 1 + a2.
        const auto* c = design.getRawCoefficients();
        return std::abs (c[4]) < 1.0f && std::abs (c[3]) < 1.0f + c[4];
    }

    std::array<Coefficients::Ptr, numBands> designFor (double sampleRate)
    {
        using Design = Coefficients::Ptr (*) (double, float);

        const auto at = [sampleRate] (float frequency, Design design)
        {
            auto designed = design (sampleRate, frequencyAt (frequency, sampleRate));

            // Just under half the rate the framework's design, made in
            // floats, can put a pole on or outside the unit circle: such a
            // band grows without end. It is held like one that reaches half
            // the rate.
            return isStable (*designed) ? designed : design (sampleRate, static_cast<float> (heldFraction * sampleRate));
        };

        return { at (180.0f, [] (double rate, float f) { return Coefficients::makeLowPass (rate, f); }),
                 at (3300.0f, [] (double rate, float f) { return Coefficients::makeHighPass (rate, f); }),
                 at (340.0f, [] (double rate, float f) { return Coefficients::makeBandPass (rate, f, 0.7f); }),
                 at (2300.0f, [] (double rate, float f) { return Coefficients::makeBandPass (rate, f, 0.8f); }),
                 at (5200.0f, [] (double rate, float f) { return Coefficients::makeHighPass (rate, f); }) };
    }
}
