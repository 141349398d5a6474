#include "tests/support/DesktopSession.h"
#include "tests/support/ScopedConfigFolder.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

// Every test binary keeps whatever the plug-in writes below the user's
// configuration folder (presets, preferences) in a folder of its own, made
// before any test starts and removed when the run ends; the real one is never
// touched. The processor's parameter tree starts a timer, and the editor needs
// a desktop, so the framework runs on the main thread, which thereby becomes
// the message thread.
int main (int argc, char** argv)
{
    ScopedConfigFolder configFolder;
    ::testing::InitGoogleTest (&argc, argv);
    prepareDesktopSession();
    juce::ScopedJuceInitialiser_GUI framework;
    return RUN_ALL_TESTS();
}
