/*
 * Locates the built bundle from the module path, scans it with the framework's VST3 format, and
 * creates an instance from the first description found. load scans again on each call and reports
 * failures to the calling test.
 */
#include "tests/e2e/support/HostedPlugin.h"

#include <gtest/gtest.h>

namespace HostedPlugin
{
    juce::File bundle()
    {
        // Vellicor.vst3/Contents/x86_64-linux/Vellicor.so
        return juce::File (VELLICOR_VST3_MODULE).getParentDirectory().getParentDirectory().getParentDirectory();
    }

    juce::PluginDescription describe()
    {
        juce::VST3PluginFormat format;
        juce::OwnedArray<juce::PluginDescription> found;
        format.findAllTypesForFile (found, bundle().getFullPathName());

        if (found.isEmpty())
        {
            ADD_FAILURE() << "no plug-in found in " << bundle().getFullPathName();
            return {};
        }

        // Only the first description is used when the bundle holds more than one.
        return *found.getFirst();
    }

    std::unique_ptr<juce::AudioPluginInstance> load (double sampleRate, int blockSize)
    {
        juce::VST3PluginFormat format;
        juce::String error;
        auto instance = format.createInstanceFromDescription (describe(), sampleRate, blockSize, error);

        if (instance == nullptr)
            ADD_FAILURE() << "loading the bundle failed: " << error;

        return instance;
    }
}
