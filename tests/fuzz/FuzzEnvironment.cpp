#include "tests/fuzz/FuzzEnvironment.h"

#include <juce_events/juce_events.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
    std::string privateConfigFolder;

    void removePrivateConfigFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all (privateConfigFolder, ignored);
    }

    // A new folder for every run: no input may reach the user's real presets,
    // and files one run leaves behind must not steer the next.
    void usePrivateConfigFolder()
    {
        auto pattern = (std::filesystem::temp_directory_path() / "vellicor-fuzz-XXXXXX").string();

        if (mkdtemp (pattern.data()) == nullptr)
        {
            std::perror ("vellicor fuzzer: cannot create a temporary config folder");
            std::abort();
        }

        privateConfigFolder = pattern;
        setenv ("XDG_CONFIG_HOME", privateConfigFolder.c_str(), 1);
        std::atexit (removePrivateConfigFolder);
    }
}

void FuzzEnvironment::start()
{
    usePrivateConfigFolder();

    // Never shut down: the engine may end the process at any point, and a
    // framework torn down by a static destructor behind its back helps nobody.
    // It stays reachable, so the leak checker does not count it.
    static auto* framework = new juce::ScopedJuceInitialiser_GUI();
    (void) framework;
}
