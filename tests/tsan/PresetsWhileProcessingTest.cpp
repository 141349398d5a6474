#include "tests/tsan/HostAudioThread.h"

#include "processor/ParameterIds.h"
#include "processor/VellicorAudioProcessor.h"

#include <gtest/gtest.h>

// A host's two threads on one processor: the audio thread renders without
// pause while the message thread (this one) loads factory and user presets,
// saves and restores the project state, renames and deletes presets and
// moves parameters, as a user clicking through the preset menu would. Under
// ThreadSanitizer any data race or lock-order inversion between the two ends
// the run with a report.

extern "C" const char* __tsan_default_options()
{
    return "halt_on_error=1:second_deadlock_stack=1:suppressions='" VELLICOR_TSAN_SUPPRESSIONS "'";
}

namespace
{
    constexpr int rounds = 1000;
    constexpr int blockSize = 128;

    void prepare (VellicorAudioProcessor& processor)
    {
        processor.setRateAndBufferSizeDetails (48000.0, blockSize);
        processor.prepareToPlay (48000.0, blockSize);
    }

    // What the editor reads while the audio runs: meters and the preset name.
    void readWhatTheEditorShows (VellicorAudioProcessor& processor)
    {
        (void) processor.getInputLevel (0);
        (void) processor.getOutputLevel (1);
        (void) processor.getClipLevel();
        (void) processor.getCurrentPresetDisplayName();
        (void) processor.isCurrentPresetUser();
    }
}

TEST (PresetsWhileProcessing, PresetAndStateOperationsRunAlongsideTheAudioThread)
{
    VellicorAudioProcessor processor;
    prepare (processor);

    HostAudioThread audio (processor, blockSize);
    audio.start();
    audio.waitForCallbacksBeyond (0);

    const auto factoryNames = processor.getFactoryPresetNames();
    ASSERT_FALSE (factoryNames.isEmpty());

    for (int round = 0; round < rounds; ++round)
    {
        SCOPED_TRACE (round);
        const auto callbacksBefore = audio.getCallbackCount();
        const auto userName = "Stress " + juce::String (round % 3);

        processor.loadFactoryPreset (factoryNames[round % factoryNames.size()]);
        processor.setParameterValue (ParameterIds::width, static_cast<float> ((round * 37) % 200));
        processor.setParameterValue (ParameterIds::mode, static_cast<float> (round % 3));
        processor.setParameterValue (ParameterIds::power, round % 5 == 0 ? 0.0f : 1.0f);
        readWhatTheEditorShows (processor);

        ASSERT_TRUE (processor.saveUserPreset (userName));
        processor.setParameterValue (ParameterIds::output, static_cast<float> (round % 12) - 6.0f);
        ASSERT_TRUE (processor.loadUserPreset (userName));
        readWhatTheEditorShows (processor);

        juce::MemoryBlock state;
        processor.getStateInformation (state);
        processor.setParameterValue (ParameterIds::tight, -12.0f);
        processor.setStateInformation (state.getData(), static_cast<int> (state.getSize()));
        readWhatTheEditorShows (processor);

        if (round % 10 == 9)
        {
            ASSERT_TRUE (processor.renameUserPreset (userName, "Renamed"));
            ASSERT_TRUE (processor.deleteUserPreset ("Renamed"));
            (void) processor.getUserPresetNames();
        }

        // Each round overlaps at least one callback, however the threads are
        // scheduled.
        audio.waitForCallbacksBeyond (callbacksBefore);
    }

    audio.stop();
    processor.releaseResources();

    EXPECT_GT (audio.getProcessedBlockCount(), 0);
    EXPECT_FALSE (audio.sawOutputThatIsNotFinite());
    EXPECT_FALSE (processor.isSuspended());
}
