#include "processor/SectionBuffers.h"

void SectionBuffers::allocate (int maximumSectionLength)
{
    sectionCapacity = std::max (maximumSectionLength, 1);
    const auto size = static_cast<size_t> (VectorMaths::roundUpToBatches (sectionCapacity));

    for (auto* buffer : { &dryLeft, &dryRight, &wetLeft, &wetRight })
        buffer->assign (size, 0.0f);

    for (auto& values : settings)
        values.assign (size, 0.0f);
}

SettingTrack SectionBuffers::follow (juce::SmoothedValue<float>& smoother, size_t slot, int numSamples)
{
    // Without a ramp under way every step would return the target.
    if (! smoother.isSmoothing())
        return { nullptr, smoother.getTargetValue() };

    // Stepped as a local copy, which the compiler keeps in registers: the
    // smoother itself might share memory with the values written.
    auto stepping = smoother;
    auto* values = settings[slot].data();
    for (int i = 0; i < numSamples; ++i)
        values[i] = stepping.getNextValue();
    smoother = stepping;

    // The batch that holds the last sample reads its padding as that sample's value.
    if (numSamples > 0)
        std::fill (values + numSamples, values + VectorMaths::roundUpToBatches (numSamples), values[numSamples - 1]);
    return { values, 0.0f };
}
