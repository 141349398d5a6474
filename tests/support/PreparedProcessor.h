#pragma once

#include "processor/ParameterIds.h"
#include "processor/VellicorAudioProcessor.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <random>
#include <utility>

// A processor with the given settings, activated at a rate as a host would,
// in stereo or mono. Settings are plain values by parameter id.
using Settings = std::initializer_list<std::pair<const char*, float>>;

inline std::unique_ptr<VellicorAudioProcessor> makePreparedProcessor (double sampleRate, Settings settings = {},
                                                                      int numChannels = 2, int blockSize = 512)
{
    auto processor = std::make_unique<VellicorAudioProcessor>();
    const auto set = numChannels == 1 ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::stereo();

    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (set);
    layout.outputBuses.add (set);
    processor->setBusesLayout (layout);

    for (const auto& [id, value] : settings)
        processor->setParameterValue (id, value);

    processor->setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor->prepareToPlay (sampleRate, blockSize);
    return processor;
}

// Deterministic noise, so that a failing case fails the same way every run.
inline juce::AudioBuffer<float> makeNoise (int numChannels, int numSamples, float amplitude, unsigned seed = 7)
{
    std::mt19937 generator (seed);
    std::uniform_real_distribution<float> distribution (-amplitude, amplitude);

    juce::AudioBuffer<float> buffer (numChannels, numSamples);
    for (int channel = 0; channel < numChannels; ++channel)
        for (int i = 0; i < numSamples; ++i)
            buffer.setSample (channel, i, distribution (generator));

    return buffer;
}

inline void render (VellicorAudioProcessor& processor, juce::AudioBuffer<float>& buffer)
{
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);
}

// Renders a whole buffer in host-sized blocks, in place.
inline void renderInBlocks (VellicorAudioProcessor& processor, juce::AudioBuffer<float>& buffer, int blockSize)
{
    for (int start = 0; start < buffer.getNumSamples(); start += blockSize)
    {
        const auto length = std::min (blockSize, buffer.getNumSamples() - start);
        juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), buffer.getNumChannels(), start, length);
        render (processor, block);
    }
}
