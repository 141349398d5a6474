#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

#include <utility>
#include <vector>

// Rendering through the plug-in's own code, in process, for the tests that
// compare a built module's output with it.

// A parameter id and the plain value to set it to.
using PlainSetting = std::pair<juce::String, float>;

// Renders the buffer in place the way a host drives the plug-in: the
// processor activated at its defaults in the buffer's width (one or two
// channels), the settings applied, then blocks of the given size. Whatever
// the processor writes below the user's configuration folder goes to a
// throwaway folder. Returns false when the processor refuses the layout.
bool renderInProcess (juce::AudioBuffer<float>& buffer, double sampleRate, int blockSize,
                      const std::vector<PlainSetting>& settings);

// The raw form the renders are exchanged in: 32-bit floats, channel after
// channel.
bool writeRawChannels (const juce::AudioBuffer<float>& buffer, const juce::File& file);
