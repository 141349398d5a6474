#pragma once

#include "processor/ParameterIds.h"
#include "processor/VellicorAudioProcessor.h"

#include <functional>

// Listens to every parameter after the processor itself and runs a check on
// each change, so a test can look inside an operation while it runs: what the
// menu bar would show, whether processing is suspended, what a host's
// automation arriving at that moment would do.
class ParameterChangeProbe : private juce::AudioProcessorValueTreeState::Listener
{
public:
    ParameterChangeProbe (VellicorAudioProcessor& processorToWatch,
                          std::function<void (const juce::String& id)> onChange)
        : processor (processorToWatch), callback (std::move (onChange))
    {
        for (auto* id : ParameterIds::inHostOrder)
            processor.parameters.addParameterListener (id, this);
    }

    ~ParameterChangeProbe() override
    {
        for (auto* id : ParameterIds::inHostOrder)
            processor.parameters.removeParameterListener (id, this);
    }

    int changes = 0;

private:
    void parameterChanged (const juce::String& id, float) override
    {
        ++changes;

        if (callback != nullptr)
            callback (id);
    }

    VellicorAudioProcessor& processor;
    std::function<void (const juce::String&)> callback;
};
