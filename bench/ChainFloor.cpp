/*
 * Sets up a fixed stereo chain of five biquad filters per channel and a reverb, then processes a
 * buffer one sample at a time. Each channel's filters share the same designs, and each sample is
 * shaped by its channel stage before both channels pass through the reverb together.
 */
#include "bench/ChainFloor.h"

#include <cmath>

ChainFloor::ChainFloor (double sampleRate)
{
    using Coefficients = juce::dsp::IIR::Coefficients<float>;
    const Coefficients::Ptr designs[] {
        Coefficients::makeLowPass (sampleRate, 180.0f),
        Coefficients::makeHighPass (sampleRate, 3300.0f),
        Coefficients::makeBandPass (sampleRate, 340.0f, 0.7f),
        Coefficients::makeBandPass (sampleRate, 2300.0f, 0.8f),
        Coefficients::makeHighPass (sampleRate, 5200.0f),
    };

    // Designs are matched to filters by position, so the designs list must hold as many entries as
    // each set.
    for (auto& set : filters)
        for (size_t band = 0; band < set.size(); ++band)
        {
            *set[band].coefficients = *designs[band];
            set[band].reset();
        }

    juce::Reverb::Parameters settings;
    settings.roomSize = 0.255f;
    settings.damping = 0.42f;
    settings.wetLevel = 0.2f;
    settings.dryLevel = 0.96f;
    reverb.setParameters (settings);
}

float ChainFloor::channelStage (size_t channel, float x)
{
    auto& set = filters[channel];
    const auto low = set[0].processSample (x);
    // The lowpass output is left out of the sum and only enters the result scaled by 0.1 after its
    // own tanh.
    const auto sum = x + set[1].processSample (x) + set[2].processSample (x)
                   + set[3].processSample (x) + set[4].processSample (x);

    // Every band reaches the result, so none of the work can be dropped.
    return std::tanh (sum + 0.1f * std::tanh (low));
}

void ChainFloor::process (juce::AudioBuffer<float>& buffer)
{
    // Channels 0 and 1 are both written, so the buffer needs at least two channels.
    auto* left = buffer.getWritePointer (0);
    auto* right = buffer.getWritePointer (1);

    for (int i = 0; i < buffer.getNumSamples(); ++i)
    {
        auto l = channelStage (0, left[i]);
        auto r = channelStage (1, right[i]);
        // The reverb is given one stereo frame per call, after both channel stages.
        reverb.processStereo (&l, &r, 1);
        left[i] = l;
        right[i] = r;
    }
}
