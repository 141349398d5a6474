/*
 * Drives the processor from a std::thread of its own. start raises keepRunning and launches run,
 * which loops automate, then renderOneCallback, then counts the finished callback. The loop ends
 * when stop lowers the flag and joins. Meanwhile the test thread reads the three atomics and waits
 * on the callback count.
 */
#include "tests/tsan/HostAudioThread.h"

#include "processor/ParameterIds.h"

#include <cmath>

HostAudioThread::HostAudioThread (VellicorAudioProcessor& processorToDrive, int blockSize)
    : processor (processorToDrive),
      buffer (2, blockSize),
      automatedParameter (processorToDrive.parameters.getParameter (ParameterIds::mix))
{
}

HostAudioThread::~HostAudioThread()
{
    // A std::thread still joinable when destroyed calls std::terminate, so the destructor joins;
    // after an explicit stop, the joinable check makes this call return at once.
    stop();
}

void HostAudioThread::start()
{
    keepRunning = true;
    thread = std::thread ([this] { run(); });
}

void HostAudioThread::stop()
{
    keepRunning = false;

    if (thread.joinable())
        thread.join();
}

void HostAudioThread::waitForCallbacksBeyond (std::int64_t count) const
{
    while (getCallbackCount() <= count)
        std::this_thread::yield();
}

void HostAudioThread::run()
{
    for (std::int64_t callback = 0; keepRunning.load (std::memory_order_relaxed); ++callback)
    {
        automate (callback);
        renderOneCallback();
        callbacks.fetch_add (1, std::memory_order_relaxed);
    }
}

// The client applies a host's parameter change only when it differs from the
// parameter's value, and notifies the processor's listeners from this thread.
void HostAudioThread::automate (std::int64_t callback)
{
    if (callback % 16 != 0 || automatedParameter == nullptr)
        return;

    // Every sixteenth callback steps mix through tenths: callback 16 sets 0.1, 160 sets 1.0, and
    // 176 wraps back to 0.
    const auto value = static_cast<float> ((callback / 16) % 11) / 10.0f;

    if (automatedParameter->getValue() != value)
        automatedParameter->setValueNotifyingHost (value);
}

void HostAudioThread::renderOneCallback()
{
    const auto numSamples = buffer.getNumSamples();

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (int i = 0; i < numSamples; ++i)
            buffer.setSample (channel, i, 0.5f * std::sin (0.05f * static_cast<float> (i + channel)));

    // Held across both the suspension check and processBlock, so a suspension cannot begin between
    // the two.
    const juce::ScopedLock lock (processor.getCallbackLock());

    if (processor.isSuspended())
    {
        buffer.clear();
        return;
    }

    processor.processBlock (buffer, midi);
    processedBlocks.fetch_add (1, std::memory_order_relaxed);

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (int i = 0; i < numSamples; ++i)
            if (! std::isfinite (buffer.getSample (channel, i)))
                outputNotFinite.store (true, std::memory_order_relaxed);
}
