#pragma once

#include <juce_events/juce_events.h>

#include <functional>

namespace juce
{
    // The framework's own step of its message loop (defined for each
    // platform in juce_events); its public loops are unavailable while modal
    // loops are switched off. Dispatches one pending message, or waits for
    // the next one when asked to.
    bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

// Runs the message loop on the calling (message) thread until the condition
// holds or the time is up, and says whether it holds. Timers, asynchronous
// updates, menu and dialog results and posted clicks all arrive through here.
inline bool runMessageLoopUntil (const std::function<bool()>& condition, int timeoutMilliseconds = 5000)
{
    // Waiting for the next message returns only once one arrives; this timer
    // makes sure one does every few milliseconds, so the deadline is seen.
    struct Heartbeat : juce::Timer
    {
        Heartbeat()            { startTimer (5); }
        ~Heartbeat() override  { stopTimer(); }
        void timerCallback() override {}
    } heartbeat;

    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMilliseconds;

    while (! condition())
    {
        if (juce::Time::getMillisecondCounter() >= deadline)
            return condition();

        juce::dispatchNextMessageOnSystemQueue (false);
    }

    return true;
}

// Delivers whatever is already waiting, without waiting for more.
inline void dispatchPendingMessages()
{
    while (juce::dispatchNextMessageOnSystemQueue (true)) {}
}
