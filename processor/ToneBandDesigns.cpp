#include "processor/ToneBandDesigns.h"

namespace ToneBandDesigns
{
    float frequencyAt (float frequency, double sampleRate)
    {
        const auto nyquist = 0.5 * sampleRate;
        return static_cast<double> (frequency) < nyquist ? frequency : static_cast<float> (0.45 * sampleRate);
    }

    std::array<Coefficients::Ptr, numBands> designFor (double sampleRate)
    {
        const auto at = [sampleRate] (float frequency) { return frequencyAt (frequency, sampleRate); };

        return { Coefficients::makeLowPass (sampleRate, at (180.0f)),
                 Coefficients::makeHighPass (sampleRate, at (3300.0f)),
                 Coefficients::makeBandPass (sampleRate, at (340.0f), 0.7f),
                 Coefficients::makeBandPass (sampleRate, at (2300.0f), 0.8f),
                 Coefficients::makeHighPass (sampleRate, at (5200.0f)) };
    }
}
