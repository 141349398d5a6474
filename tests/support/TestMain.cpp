#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

// The processor's parameter tree starts a timer, and the editor needs a
// desktop: every test binary runs with the framework initialised on its
// main thread, which thereby becomes the message thread.
int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);
    juce::ScopedJuceInitialiser_GUI framework;
    return RUN_ALL_TESTS();
}
