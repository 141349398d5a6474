#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
    // Everything the plug-in writes below the user's configuration folder
    // (presets, preferences) lands in a folder of this run's own, made before
    // any test starts and removed when the run ends; the real one is never
    // touched.
    class TestConfigFolder
    {
    public:
        TestConfigFolder()
        {
            std::string pattern = juce::File::getSpecialLocation (juce::File::tempDirectory)
                                      .getChildFile ("vellicor-test-XXXXXX")
                                      .getFullPathName()
                                      .toStdString();

            if (mkdtemp (pattern.data()) == nullptr)
            {
                std::fprintf (stderr, "could not create a temporary configuration folder\n");
                std::exit (EXIT_FAILURE);
            }

            folder = juce::File (pattern);
            setenv ("XDG_CONFIG_HOME", pattern.c_str(), 1);
        }

        ~TestConfigFolder()
        {
            folder.deleteRecursively();
        }

    private:
        juce::File folder;
    };
}

// The processor's parameter tree starts a timer, and the editor needs a
// desktop: every test binary runs with the framework initialised on its
// main thread, which thereby becomes the message thread.
int main (int argc, char** argv)
{
    TestConfigFolder configFolder;
    ::testing::InitGoogleTest (&argc, argv);
    juce::ScopedJuceInitialiser_GUI framework;
    return RUN_ALL_TESTS();
}
