#include "processor/VellicorAudioProcessor.h"
#include "processor/TailLength.h"

// The band filters that split each channel for the tone stage. Their
// coefficients depend only on the sample rate; the settings act through the
// tone stage's weights. How long they can ring, which the tail allows for,
// follows from the same designs.

void VellicorAudioProcessor::updateFilterCoefficients()
{
    toneStage.design (currentSampleRate);
    bandFiltersRingOutSeconds.store (TailLength::bandFiltersRingOutSeconds (currentSampleRate));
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
