#include "tests/fuzz/FuzzEnvironment.h"

#include "processor/ParameterIds.h"
#include "processor/VellicorAudioProcessor.h"

#include <cstdio>

// Writes the fuzzers' seed corpora with the plug-in's own code: host chunks
// saved by the processor and preset files saved through its user-preset
// operations, each from a different, realistic state. The committed seeds in
// corpus/ come from here; run it again when the formats change.

namespace
{
    bool writeSeed (const juce::File& folder, const juce::String& fileName, const juce::MemoryBlock& bytes)
    {
        return folder.getChildFile (fileName).replaceWithData (bytes.getData(), bytes.getSize());
    }

    juce::MemoryBlock savedState (VellicorAudioProcessor& processor)
    {
        juce::MemoryBlock chunk;
        processor.getStateInformation (chunk);
        return chunk;
    }

    juce::MemoryBlock savedPresetFile (VellicorAudioProcessor& processor, const juce::String& name)
    {
        juce::MemoryBlock bytes;

        if (processor.saveUserPreset (name))
            PresetManager().getPresetFile (name).loadFileAsData (bytes);

        return bytes;
    }

    bool writeStateChunkSeeds (const juce::File& folder)
    {
        bool ok = true;

        VellicorAudioProcessor fresh;
        ok &= writeSeed (folder, "fresh-instance.bin", savedState (fresh));

        VellicorAudioProcessor modified;
        modified.loadFactoryPreset ("Modern Chugs");
        modified.setParameterValue (ParameterIds::width, 180.0f);
        ok &= writeSeed (folder, "factory-preset-modified.bin", savedState (modified));

        VellicorAudioProcessor user;
        user.loadFactoryPreset ("Dark 4x12");
        user.setParameterValue (ParameterIds::power, 0.0f);
        user.setParameterValue (ParameterIds::output, 7.5f);
        ok &= user.saveUserPreset ("Rock #1");
        ok &= writeSeed (folder, "current-user-preset.bin", savedState (user));

        return ok;
    }

    bool writePresetFileSeeds (const juce::File& folder)
    {
        bool ok = true;

        VellicorAudioProcessor factory;
        factory.loadFactoryPreset ("Airy Leads");
        ok &= writeSeed (folder, "from-factory-preset.xml", savedPresetFile (factory, "Airy Leads Copy"));

        // After a host restore the live tree carries the current-preset
        // attributes on its root, so files saved then carry them too.
        VellicorAudioProcessor source;
        source.loadFactoryPreset ("Lead Lift");
        source.setParameterValue (ParameterIds::mode, 2.0f);
        VellicorAudioProcessor restored;
        const auto chunk = savedState (source);
        restored.setStateInformation (chunk.getData(), static_cast<int> (chunk.getSize()));
        ok &= writeSeed (folder, "after-host-restore.xml", savedPresetFile (restored, "After Restore"));

        return ok;
    }
}

int main (int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf (stderr, "usage: %s <state chunk corpus folder> <preset file corpus folder>\n", argv[0]);
        return 2;
    }

    FuzzEnvironment::start();

    const auto cwd = juce::File::getCurrentWorkingDirectory();
    const auto stateFolder = cwd.getChildFile (argv[1]);
    const auto presetFolder = cwd.getChildFile (argv[2]);

    if (! stateFolder.createDirectory() || ! presetFolder.createDirectory()
        || ! writeStateChunkSeeds (stateFolder) || ! writePresetFileSeeds (presetFolder))
    {
        std::fprintf (stderr, "could not write the seeds\n");
        return 1;
    }

    return 0;
}
