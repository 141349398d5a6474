#pragma once

#include <juce_core/juce_core.h>

// The user's roaming application-data folder, below which the vendor keeps its
// per-version data. An empty File means "no such folder could be named": the
// callers then create nothing and their operations fail, instead of writing
// below the file-system root.
juce::File getRoamingAppDataFolder();

namespace RoamingAppDataFolder
{
    // The rule the Linux build follows, kept apart from the environment so it
    // can be checked on its own: $XDG_CONFIG_HOME when it is an absolute path,
    // else ".config" under $HOME when that is absolute, else ".config" under
    // the home folder named by the password database. Each input may be empty.
    juce::File choose (const juce::String& xdgConfigHome,
                       const juce::String& home,
                       const juce::String& passwordDatabaseHome);
}
