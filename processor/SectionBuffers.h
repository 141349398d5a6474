#pragma once

#include "processor/SettingTracks.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <vector>

// The working signals of one section of a host block, sized when the
// processor is prepared and never on the audio thread. Every buffer holds
// whole batches past the section's last sample, so the vectorised stages
// never read past an end.
class SectionBuffers
{
public:
    void allocate (int maximumSectionLength);
    int capacity() const { return sectionCapacity; }

    // Each smoother's values for the section's samples, or its steady value
    // when it is not ramping.
    SettingTrack follow (juce::SmoothedValue<float>& smoother, size_t slot, int numSamples);

    std::vector<float> dryLeft, dryRight;   // the input as the chain reads it
    std::vector<float> wetLeft, wetRight;   // tone stages, then the reverb

private:
    std::array<std::vector<float>, 10> settings;
    int sectionCapacity = 0;
};
