#include "processor/VellicorAudioProcessor.h"

// The band filters that split each channel for the tone stage. Their
// coefficients depend only on the sample rate; the settings act through the
// tone stage's weights.

void VellicorAudioProcessor::updateFilterCoefficients()
{
    toneStage.design (currentSampleRate);
}

void VellicorAudioProcessor::resetDspState()
{
    toneStage.reset();
    reverb.reset();
}

float VellicorAudioProcessor::shapeLowBand (float lowBand, float tight)
{
    return ChannelToneStage::shapeLowBand (lowBand, tight);
}
