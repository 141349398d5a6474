#include "processor/VellicorAudioProcessor.h"

void VellicorAudioProcessor::prepareToPlay (double, int)
{
}

void VellicorAudioProcessor::processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;
}
