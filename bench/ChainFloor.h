#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>

#include <array>

// The least work any implementation of the chain has to do per stereo sample:
// the ten band filters, the four tanh of the two channel stages and the
// framework's reverb one sample at a time. processBlock is measured against it.
class ChainFloor
{
public:
    explicit ChainFloor (double sampleRate);

    void process (juce::AudioBuffer<float>& buffer);

private:
    std::array<std::array<juce::dsp::IIR::Filter<float>, 5>, 2> filters;
    juce::Reverb reverb;

    float channelStage (size_t channel, float x);
};
