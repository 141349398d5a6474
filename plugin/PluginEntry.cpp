#include "processor/VellicorAudioProcessor.h"

// The framework's VST3 client calls this for every component it creates and
// for each compatibility query; the client owns what it returns.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new VellicorAudioProcessor();
}
