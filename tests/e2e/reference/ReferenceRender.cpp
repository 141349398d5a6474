#include "tests/e2e/reference/InProcessRender.h"

#include <cstdio>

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

    std::vector<PlainSetting> settings;
    for (int i = 6; i < argc; ++i)
    {
        const juce::String setting (argv[i]);
        settings.emplace_back (setting.upToFirstOccurrenceOf ("=", false, false),
                               setting.fromFirstOccurrenceOf ("=", false, false).getFloatValue());
    }

    if (! renderInProcess (buffer, rate, blockSize, settings))
        return fail ("layout refused");

    if (! writeRawChannels (buffer, juce::File (argv[5])))
        return fail ("cannot write the output");

    return 0;
}
