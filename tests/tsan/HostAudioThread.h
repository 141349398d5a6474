#pragma once

#include "processor/VellicorAudioProcessor.h"

#include <atomic>
#include <cstdint>
#include <thread>

// An audio thread driving a prepared processor the way the framework's VST3
// client does for a host: host automation first, outside any lock; then,
// under the processor's callback lock, silence while processing is suspended
// and processBlock otherwise. It runs callback after callback, unpaced, from
// start() until stop().
class HostAudioThread
{
public:
    HostAudioThread (VellicorAudioProcessor& processorToDrive, int blockSize);
    ~HostAudioThread();

    void start();
    void stop();

    // Returns once the thread has completed more callbacks than the given
    // count: every caller waits on the thread's own progress, not on time.
    void waitForCallbacksBeyond (std::int64_t count) const;

    std::int64_t getCallbackCount() const   { return callbacks.load (std::memory_order_relaxed); }
    std::int64_t getProcessedBlockCount() const { return processedBlocks.load (std::memory_order_relaxed); }
    bool sawOutputThatIsNotFinite() const   { return outputNotFinite.load (std::memory_order_relaxed); }

private:
    void run();
    void automate (std::int64_t callback);
    void renderOneCallback();

    VellicorAudioProcessor& processor;
    juce::AudioBuffer<float> buffer;
    juce::MidiBuffer midi;
    juce::AudioProcessorParameter* automatedParameter = nullptr;

    // Relaxed on purpose: they only count and flag, and must add no ordering
    // between the threads that could hide a race from the sanitizer.
    std::atomic<std::int64_t> callbacks { 0 }, processedBlocks { 0 };
    std::atomic<bool> outputNotFinite { false }, keepRunning { false };
    std::thread thread;
};
