#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// What one parameter tells the host: each value change and each begin or end
// of a change gesture.
class ParameterTraffic : private juce::AudioProcessorParameter::Listener
{
public:
    explicit ParameterTraffic (juce::AudioProcessorParameter& parameterToWatch)
        : parameter (parameterToWatch)
    {
        parameter.addListener (this);
    }

    ~ParameterTraffic() override
    {
        parameter.removeListener (this);
    }

    int valueChanges = 0;
    int gestureBegins = 0;
    int gestureEnds = 0;

private:
    void parameterValueChanged (int, float) override
    {
        ++valueChanges;
    }

    void parameterGestureChanged (int, bool gestureIsStarting) override
    {
        ++(gestureIsStarting ? gestureBegins : gestureEnds);
    }

    juce::AudioProcessorParameter& parameter;
};
