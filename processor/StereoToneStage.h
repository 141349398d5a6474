#pragma once

#include "processor/ChannelToneStage.h"
#include "processor/SettingTracks.h"
#include "processor/ToneBandDesigns.h"

#include <juce_dsp/juce_dsp.h>

#include <array>
#include <vector>

// Both channels' tone stages over a section of samples. The left channel's
// filter set runs in lane 0 and the right's in lane 1 of one SIMD register,
// so one filter call steps both sets, and each lane gets exactly what the
// framework's scalar filter would give. The stage maths then runs four
// samples of a channel at a time.
class StereoToneStage
{
public:
    using Lanes = juce::dsp::SIMDRegister<float>;

    // Coefficients from the rate; the filters' state is left alone.
    void design (double sampleRate);
    void reset();
    // Message thread: room for sections of up to maximumSectionLength samples.
    void allocate (int maximumSectionLength);

    // Reads numSamples rounded up to whole batches from the dry signals and
    // writes as many to the wet ones; the filters step numSamples times.
    void process (const float* dryLeft, const float* dryRight, float* wetLeft, float* wetRight,
                  int numSamples, const SettingTracks& settings);

private:
    // Left in lane 0, right in lane 1; lanes 2 and 3 idle.
    std::array<juce::dsp::IIR::Filter<Lanes>, ToneBandDesigns::numBands> filters;
    std::vector<Lanes> laneInput;
    std::array<std::vector<Lanes>, ToneBandDesigns::numBands> laneBands;

    void splitIntoBands (const float* dryLeft, const float* dryRight, int numSamples);
};
