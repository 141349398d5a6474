#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// Suspends a processor's audio processing for the lifetime of the guard and
// resumes it on every way out of the scope. Suspending takes the processor's
// callback lock, so it waits for a block in progress to finish; while it
// lasts the framework outputs silence instead of calling processBlock.
class ScopedSuspendProcessing
{
public:
    explicit ScopedSuspendProcessing (juce::AudioProcessor& processorToSuspend)
        : processor (processorToSuspend)
    {
        processor.suspendProcessing (true);
    }

    ~ScopedSuspendProcessing()
    {
        processor.suspendProcessing (false);
    }

private:
    juce::AudioProcessor& processor;

    JUCE_DECLARE_NON_COPYABLE (ScopedSuspendProcessing)
};
