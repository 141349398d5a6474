#pragma once

#include "processor/ChainParameterSources.h"
#include "processor/ChainSettings.h"
#include "processor/ChannelToneStage.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>

#include <array>

// The chain as processBlock used to run it, kept as the benchmark's baseline:
// one sample and one channel at a time, ten scalar filters, glibc's tanh and
// one reverb call per sample. It follows the same parameters as the processor
// it is built beside, so both render the same settings from the same input.
class StraightforwardChain
{
public:
    StraightforwardChain (const juce::AudioProcessorValueTreeState& parameters, double sampleRate);

    // Stereo, in place, with the meters gathered as processBlock gathers them.
    void process (juce::AudioBuffer<float>& buffer);

private:
    // Derived tone weights, recomputed only when a smoothed setting moves
    // (all but the low band's shape, which the chain worked out per call).
    class WeightsCache
    {
    public:
        const ChannelToneStage::Weights& follow (const ChainSettings& s);

    private:
        ChannelToneStage::Weights weights;
        ChainSettings last;
        bool primed = false;
    };

    using FilterPair = std::array<juce::dsp::IIR::Filter<float>, 2>;

    ChainParameterSources sources;
    std::array<FilterPair, 5> bands;   // tight, fizz, body, bite, air
    juce::Reverb reverb;
    std::array<juce::SmoothedValue<float>, 10> smoothers;
    WeightsCache toneWeights;
    std::array<float, 2> inputLevels {}, outputLevels {};
    float clipLevel = 0.0f;

    float channelSample (float x, size_t filterSet, float tight, ChannelToneStage::Weights& weights);
    ChainSettings nextSmoothedSettings();
};
