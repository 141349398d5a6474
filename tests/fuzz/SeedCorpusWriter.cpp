#include "tests/e2e/support/RawComponent.h"
#include "tests/fuzz/FuzzEnvironment.h"

#include "processor/ParameterIds.h"
#include "processor/VellicorAudioProcessor.h"

#include <cstdio>
#include <map>

// Writes the fuzzers' seed corpora with the plug-in's own code: host chunks
// saved by the processor, the same states saved by the built module's
// component (the framework's trailer after each chunk), and preset files
// saved through the user-preset operations, each from a different, realistic
// state. The committed seeds with such names in corpus/ come from here; run
// it again when the formats change. Beside them: "regression-" seeds, inputs
// the fuzzers once failed on, and "limit-" seeds, documents at the limits on
// what the plug-in takes in, which mutations rarely reach by themselves.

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

    // The processor's chunks by seed file name; none when one cannot be made.
    std::map<juce::String, juce::MemoryBlock> savedStates()
    {
        std::map<juce::String, juce::MemoryBlock> states;

        VellicorAudioProcessor fresh;
        states["fresh-instance.bin"] = savedState (fresh);

        VellicorAudioProcessor modified;
        modified.loadFactoryPreset ("Modern Chugs");
        modified.setParameterValue (ParameterIds::width, 180.0f);
        states["factory-preset-modified.bin"] = savedState (modified);

        VellicorAudioProcessor user;
        user.loadFactoryPreset ("Dark 4x12");
        user.setParameterValue (ParameterIds::power, 0.0f);
        user.setParameterValue (ParameterIds::output, 7.5f);
        if (! user.saveUserPreset ("Rock #1"))
            return {};

        states["current-user-preset.bin"] = savedState (user);
        return states;
    }

    bool writeStateChunkSeeds (const juce::File& folder)
    {
        const auto states = savedStates();
        bool ok = ! states.empty();

        for (const auto& [fileName, chunk] : states)
            ok &= writeSeed (folder, fileName, chunk);

        return ok;
    }

    // Each state restored into the module's component and saved from there.
    bool writeClientStateSeeds (const juce::File& folder)
    {
        const OpenedModule module;
        const auto states = savedStates();
        bool ok = module.factory != nullptr && ! states.empty();

        for (const auto& [fileName, chunk] : states)
        {
            RawComponent component (module);
            ok &= component.component != nullptr
               && component.setState ({ chunk.begin(), chunk.end() }) == Steinberg::kResultTrue;

            if (ok)
            {
                const auto saved = component.getState();
                ok &= writeSeed (folder, fileName, juce::MemoryBlock (saved.data(), saved.size()));
            }
        }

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
    if (argc != 4)
    {
        std::fprintf (stderr, "usage: %s <state chunk corpus folder> <preset file corpus folder> <client state corpus folder>\n", argv[0]);
        return 2;
    }

    FuzzEnvironment::start();

    const auto cwd = juce::File::getCurrentWorkingDirectory();
    const auto stateFolder = cwd.getChildFile (argv[1]);
    const auto presetFolder = cwd.getChildFile (argv[2]);
    const auto clientFolder = cwd.getChildFile (argv[3]);

    if (! stateFolder.createDirectory() || ! presetFolder.createDirectory() || ! clientFolder.createDirectory()
        || ! writeStateChunkSeeds (stateFolder) || ! writePresetFileSeeds (presetFolder)
        || ! writeClientStateSeeds (clientFolder))
    {
        std::fprintf (stderr, "could not write the seeds\n");
        return 1;
    }

    return 0;
}
