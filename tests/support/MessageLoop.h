#pragma once

#include <juce_events/juce_events.h>

#include <functional>

namespace juce
{
    // The framework's own step of its message loop (defined for each
    // platform in juce_events); its public loops are unavailable while modal
    // loops are switched off.
    bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

// Runs the message loop on the calling (message) thread until the condition
// holds or the time is up, and says whether it holds. Timers, asynchronous
// updates and posted clicks all arrive through here.
inline bool runMessageLoopUntil (const std::function<bool()>& condition, int timeoutMilliseconds = 2000)
{
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMilliseconds;

    while (! condition())
    {
        if (juce::Time::getMillisecondCounter() >= deadline)
            return false;

        // Nothing pending: wait for the next event rather than spin.
        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
    }

    return true;
}
