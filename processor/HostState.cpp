#include "processor/VellicorAudioProcessor.h"

void VellicorAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    destination.reset();
}

void VellicorAudioProcessor::setStateInformation (const void*, int)
{
}
