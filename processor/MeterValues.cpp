#include "processor/VellicorAudioProcessor.h"
#include "processor/MeterScale.h"

// The audio thread is the meter values' only writer; the editor reads them
// whenever it paints. Each value is read and written on its own: a reader may
// see one channel's new value beside another's old one, which a meter can bear.

float VellicorAudioProcessor::getInputLevel (int channel) const
{
    return inputLevels[static_cast<size_t> (juce::jlimit (0, 1, channel))].load();
}

float VellicorAudioProcessor::getOutputLevel (int channel) const
{
    return outputLevels[static_cast<size_t> (juce::jlimit (0, 1, channel))].load();
}

float VellicorAudioProcessor::getClipLevel() const
{
    return clipLevel.load();
}

float VellicorAudioProcessor::gainToMeterLevel (float sample)
{
    return MeterScale::levelFor (sample);
}

void VellicorAudioProcessor::publishMeters (const BlockMeters& block, int numInputChannels, int numSamples)
{
    for (size_t channel = 0; channel < 2; ++channel)
    {
        inputLevels[channel] = MeterScale::decayTowards (inputLevels[channel].load(), MeterScale::levelDecay,
                                                         MeterScale::levelFor (block.largestInput[channel]));
        outputLevels[channel] = MeterScale::decayTowards (outputLevels[channel].load(), MeterScale::levelDecay,
                                                          MeterScale::levelFor (block.largestOutput[channel]));
    }

    clipLevel = MeterScale::decayTowards (clipLevel.load(), MeterScale::clipDecay,
                                          MeterScale::clipFor (block.overshootSum, numInputChannels, numSamples));
}
