#pragma once

#include "processor/ChainSettings.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

// The raw values that the chain's smoothers follow, looked up by id once.
// The parameter tree keeps each raw value at one address for its whole life
// (replacing its state only changes the values), so the audio thread reads
// them each block without a lookup and without building a String.
class ChainParameterSources
{
public:
    explicit ChainParameterSources (const juce::AudioProcessorValueTreeState& tree);

    // The present values in the smoothers' scaling. Audio thread, or while
    // it is not running.
    ChainSettings read();

private:
    const std::atomic<float>* tight;
    const std::atomic<float>* body;
    const std::atomic<float>* bite;
    const std::atomic<float>* fizz;
    const std::atomic<float>* air;
    const std::atomic<float>* width;
    const std::atomic<float>* room;
    const std::atomic<float>* mix;
    const std::atomic<float>* output;
    const std::atomic<float>* power;

    // The last finite raw value of each, in the units the tree holds them.
    ChainSettings lastFinite;
};
