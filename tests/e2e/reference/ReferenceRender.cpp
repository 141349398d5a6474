#include "processor/VellicorAudioProcessor.h"
#include "tests/support/ScopedConfigFolder.h"

#include <juce_events/juce_events.h>

#include <cstdio>
#include <memory>

// Renders a signal through an in-process processor the way a host drives the
// plug-in: activate at the defaults, apply the settings, process in blocks.
//
//   VellicorReferenceRender <rate> <channels> <block size> <input> <output> [id=value ...]
//
// Input and output are raw 32-bit floats, channel after channel.

namespace
{
    int fail (const char* message)
    {
        std::fprintf (stderr, "VellicorReferenceRender: %s\n", message);
        return 1;
    }
}

int main (int argc, char** argv)
{
    if (argc < 6)
        return fail ("usage: <rate> <channels> <block size> <input> <output> [id=value ...]");

    // A reference render leaves the user's preset folder alone.
    ScopedConfigFolder configFolder;
    juce::ScopedJuceInitialiser_GUI framework;

    const auto rate = juce::String (argv[1]).getDoubleValue();
    const auto numChannels = juce::String (argv[2]).getIntValue();
    const auto blockSize = juce::String (argv[3]).getIntValue();

    if (rate <= 0.0 || (numChannels != 1 && numChannels != 2) || blockSize <= 0)
        return fail ("rate, channel count (1 or 2) or block size out of range");

    juce::MemoryBlock input;
    if (! juce::File (argv[4]).loadFileAsData (input))
        return fail ("cannot read the input");

    const auto numSamples = static_cast<int> (input.getSize() / (sizeof (float) * static_cast<size_t> (numChannels)));
    juce::AudioBuffer<float> buffer (numChannels, numSamples);
    for (int channel = 0; channel < numChannels; ++channel)
        buffer.copyFrom (channel, 0, static_cast<const float*> (input.getData()) + channel * numSamples, numSamples);

    auto processor = std::make_unique<VellicorAudioProcessor>();
    const auto set = numChannels == 1 ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::stereo();
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (set);
    layout.outputBuses.add (set);
    if (! processor->setBusesLayout (layout))
        return fail ("layout refused");

    processor->setRateAndBufferSizeDetails (rate, blockSize);
    processor->prepareToPlay (rate, blockSize);

    for (int i = 6; i < argc; ++i)
    {
        const juce::String setting (argv[i]);
        processor->setParameterValue (setting.upToFirstOccurrenceOf ("=", false, false),
                                      setting.fromFirstOccurrenceOf ("=", false, false).getFloatValue());
    }

    juce::MidiBuffer midi;
    for (int start = 0; start < numSamples; start += blockSize)
    {
        juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), numChannels, start,
                                        std::min (blockSize, numSamples - start));
        processor->processBlock (block, midi);
    }

    juce::MemoryOutputStream output;
    for (int channel = 0; channel < numChannels; ++channel)
        output.write (buffer.getReadPointer (channel), sizeof (float) * static_cast<size_t> (numSamples));

    if (! juce::File (argv[5]).replaceWithData (output.getData(), output.getDataSize()))
        return fail ("cannot write the output");

    return 0;
}
