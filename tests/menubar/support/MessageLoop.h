#pragma once

#include <juce_events/juce_events.h>

#include <functional>

namespace juce
{
    // The framework's own step of its message loop (it has no public one while
    // modal loops are off): dispatches one pending message, or waits for the
    // next one when asked to.
    bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

// Runs the message loop until the condition holds or the time is up, and
// says whether it holds. Timers, asynchronous menu and dialog results and
// button clicks all arrive through this loop.
inline bool pumpMessagesUntil (const std::function<bool()>& condition, int timeoutMs = 5000)
{
    // Waiting for the next message returns only once one arrives; this timer
    // makes sure one does every few milliseconds, so the deadline is seen.
    struct Heartbeat : juce::Timer
    {
        Heartbeat()            { startTimer (5); }
        ~Heartbeat() override  { stopTimer(); }
        void timerCallback() override {}
    } heartbeat;

    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;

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
