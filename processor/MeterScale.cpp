/*
 * Maps sample magnitudes and summed overshoot to 0..1 meter values, and steps a published value
 * towards each block's new value.
 */
#include "processor/MeterScale.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <cmath>

namespace MeterScale
{
    float levelFor (float sample)
    {
        const auto magnitude = std::abs (sample);

        if (magnitude <= 0.000001f)
            return 0.0f;

        // For example, 0.5 gives about -6.02 dB, which maps to about 0.90; levels below -60 dB map
        // below 0 and are clamped.
        const auto decibels = juce::Decibels::gainToDecibels (magnitude, -72.0f);
        return juce::jlimit (0.0f, 1.0f, juce::jmap (decibels, -60.0f, 0.0f, 0.0f, 1.0f));
    }

    float clipFor (float overshootSum, int numInputChannels, int numSamples)
    {
        // Zero channels or zero samples still leave a divisor of at least 1.
        const auto divisor = std::max (std::max (numInputChannels, 1) * numSamples, 1);
        return juce::jlimit (0.0f, 1.0f, 8.0f * overshootSum / static_cast<float> (divisor));
    }

    float decayTowards (float previous, float decay, float blockValue)
    {
        return std::max (previous * decay, blockValue);
    }
}
