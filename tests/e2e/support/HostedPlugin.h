#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

// The built Vellicor.vst3, loaded through the framework's VST3 hosting the way
// a DAW loads it. Call from the message thread (the test thread).
namespace HostedPlugin
{
    juce::File bundle();

    // The description a host's scan produces for the bundle.
    juce::PluginDescription describe();

    // A fresh instance, created at the given rate and block size; fails the
    // calling test (and returns null) when the bundle cannot be loaded.
    std::unique_ptr<juce::AudioPluginInstance> load (double sampleRate = 48000.0, int blockSize = 512);
}
