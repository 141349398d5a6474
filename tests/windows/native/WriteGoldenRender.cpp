#include "tests/e2e/reference/InProcessRender.h"
#include "tests/windows/SmokeRender.h"

#include <cstdio>

// Writes what the Windows module must produce under Wine: the smoke render's
// input and settings through the processor built natively from the same
// sources, as raw 32-bit floats, channel after channel.
//
//   VellicorWindowsGoldenRender <output file>

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf (stderr, "usage: VellicorWindowsGoldenRender <output file>\n");
        return 1;
    }

    juce::AudioBuffer<float> buffer (SmokeRender::numChannels, SmokeRender::numSamples);
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            buffer.setSample (channel, i, SmokeRender::inputSample (channel, i));

    std::vector<PlainSetting> settings;
    for (const auto& setting : SmokeRender::settings)
        settings.emplace_back (setting.id, setting.plain);

    if (! renderInProcess (buffer, SmokeRender::sampleRate, SmokeRender::blockSize, settings)
         || ! writeRawChannels (buffer, juce::File::getCurrentWorkingDirectory().getChildFile (argv[1])))
    {
        std::fprintf (stderr, "VellicorWindowsGoldenRender: the render failed\n");
        return 1;
    }

    return 0;
}
