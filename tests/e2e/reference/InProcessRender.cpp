/*
 * Drives the plug-in's processor directly, with no module loading, to render a reference. It picks
 * a layout matching the buffer's width, prepares at the given rate and block size, sets the
 * parameters, then processes the buffer in place block by block. writeRawChannels saves the result
 * in the raw exchange form.
 */
#include "tests/e2e/reference/InProcessRender.h"

#include "processor/VellicorAudioProcessor.h"
#include "tests/support/ScopedConfigFolder.h"

#include <juce_events/juce_events.h>

#include <algorithm>
#include <memory>

bool renderInProcess (juce::AudioBuffer<float>& buffer, double sampleRate, int blockSize,
                      const std::vector<PlainSetting>& settings)
{
    ScopedConfigFolder configFolder;
    juce::ScopedJuceInitialiser_GUI framework;

    const auto numChannels = buffer.getNumChannels();
    const auto numSamples = buffer.getNumSamples();

    auto processor = std::make_unique<VellicorAudioProcessor>();
    // Any channel count other than one gets the stereo set.
    const auto set = numChannels == 1 ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::stereo();
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (set);
    layout.outputBuses.add (set);
    if (! processor->setBusesLayout (layout))
        return false;

    processor->setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor->prepareToPlay (sampleRate, blockSize);

    for (const auto& [id, value] : settings)
        processor->setParameterValue (id, value);

    juce::MidiBuffer midi;
    for (int start = 0; start < numSamples; start += blockSize)
    {
        // Each block refers to the buffer's own memory from start onwards, so processing writes
        // back in place. The last block can be shorter: 1000 samples at 512 give 512, then 488.
        juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), numChannels, start,
                                        std::min (blockSize, numSamples - start));
        processor->processBlock (block, midi);
    }

    return true;
}

bool writeRawChannels (const juce::AudioBuffer<float>& buffer, const juce::File& file)
{
    juce::MemoryOutputStream output;
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        output.write (buffer.getReadPointer (channel), sizeof (float) * static_cast<size_t> (buffer.getNumSamples()));

    return file.replaceWithData (output.getData(), output.getDataSize());
}
