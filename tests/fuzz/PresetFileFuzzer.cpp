#include "tests/fuzz/FuzzEnvironment.h"
#include "tests/fuzz/ProcessorChecks.h"

#include "processor/ParameterIds.h"
#include "processor/StoredDocumentLimits.h"

#include <cstddef>
#include <cstdint>

// Arbitrary bytes written to disk as a user preset file, then loaded through
// the file store and through the processor's user-preset load. A file that
// does not load must change nothing; one that loads keeps the Output level,
// leaves usable parameters and processing running, and saves again into a
// file that loads back to the same sound. Either way, everything a user does
// next at every limit must read back (WhatAUserDoesNext).

using namespace ProcessorChecks;

namespace
{
    const juce::String fuzzedName { "Fuzzed Preset" };
    const juce::String resavedName { "Fuzzed Preset Saved Again" };

    void requireTheStoreLeavesAFailedTreeAlone (const PresetManager& store)
    {
        const juce::ValueTree sentinel ("CALLERS_TREE");
        auto out = sentinel;

        if (! store.loadPresetFile (fuzzedName, out))
            require (out == sentinel, "a failed file load changed the caller's tree");
        else
            require (out.isValid(), "a successful file load gave an invalid tree");
    }

    void requireTheLoadedSoundSurvivesASave (VellicorAudioProcessor& processor)
    {
        require (processor.saveUserPreset (resavedName), "a loaded preset could not be saved again");

        VellicorAudioProcessor other;
        other.setParameterValue (ParameterIds::output, startingOutputLevel);
        require (other.loadUserPreset (resavedName), "a file the processor saved does not load");
        requireSameSettings (observe (processor), observe (other),
                             "a preset saved and loaded again gives a different sound");
    }
}

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    FuzzEnvironment::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    // Beyond the store's own size limit only the refusal is left to see.
    if (size > static_cast<std::size_t> (StoredDocumentLimits::maximumPresetFileSize) + 16)
        return -1;

    const PresetManager store;
    require (store.getPresetFile (fuzzedName).replaceWithData (data, size),
             "the fuzzer could not write its preset file");

    requireTheStoreLeavesAFailedTreeAlone (store);

    VellicorAudioProcessor processor;
    moveAwayFromDefaults (processor);
    const auto before = observe (processor);

    juce::ValueTree readByTheStore;
    const bool readable = store.loadPresetFile (fuzzedName, readByTheStore);
    const bool loaded = processor.loadUserPreset (fuzzedName);

    // The processor also refuses a file that reads but whose save would not,
    // so it may refuse more than its store, never less.
    require (readable || ! loaded, "the processor loaded a file its store refuses");
    require (! processor.isSuspended(), "processing stayed suspended after a preset load");
    requireUsableParameters (processor);

    if (! loaded)
    {
        requireIdentical (before, observe (processor), "a preset file that did not load changed the processor");
    }
    else
    {
        require (processor.getParameterValue (ParameterIds::output) == startingOutputLevel,
                 "a preset load changed the Output level");
        require (processor.getCurrentPresetDisplayName() == fuzzedName && processor.isCurrentPresetUser(),
                 "a loaded preset is not the current, unmodified user preset");
        requireWellFormedChunk (observe (processor).chunk);
        requireTheLoadedSoundSurvivesASave (processor);
    }

    requireFiniteAudio (processor);
    requireWhatAUserDoesNextReadsBack (processor);
    return 0;
}
