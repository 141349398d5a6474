/*
 * Names the per-user configuration folder: on Windows the shell's roaming application-data folder,
 * elsewhere the XDG rule in choose, fed from the environment and, only when that gives no absolute
 * path, from the password database. Every empty or relative path is discarded, so failure shows as
 * an empty File.
 */
#include "platform/RoamingAppDataFolder.h"

#if JUCE_WINDOWS
 #include <windows.h>
 #include <shlobj.h>
#else
 #include <pwd.h>
 #include <unistd.h>
 #include <cstdlib>
 #include <vector>
#endif

namespace
{
    bool isUsableAbsolutePath (const juce::String& path)
    {
        return path.isNotEmpty() && juce::File::isAbsolutePath (path);
    }

   #if ! JUCE_WINDOWS
    juce::String environmentValue (const char* name)
    {
        if (const auto* value = std::getenv (name))
            return juce::String::fromUTF8 (value);

        return {};
    }

    juce::String homeFromPasswordDatabase()
    {
        auto bufferSize = sysconf (_SC_GETPW_R_SIZE_MAX);
        // sysconf can return -1 when there is no fixed limit; 16384 bytes are used then.
        std::vector<char> buffer (static_cast<size_t> (bufferSize > 0 ? bufferSize : 16384));

        passwd entry {};
        passwd* result = nullptr;

        // A failed lookup, a missing entry or an entry without a home folder all yield an empty
        // string, which choose then rejects.
        if (getpwuid_r (getuid(), &entry, buffer.data(), buffer.size(), &result) != 0
             || result == nullptr || result->pw_dir == nullptr)
            return {};

        return juce::String::fromUTF8 (result->pw_dir);
    }
   #endif
}

juce::File RoamingAppDataFolder::choose (const juce::String& xdgConfigHome,
                                         const juce::String& home,
                                         const juce::String& passwordDatabaseHome)
{
    // A relative XDG_CONFIG_HOME is invalid by the base-directory rules and is
    // ignored, as are relative home folders: a relative path would land the
    // data wherever the host happens to run.
    if (isUsableAbsolutePath (xdgConfigHome))
        return juce::File (xdgConfigHome);

    // Example: an XDG value of "config" and a home of "/home/u" give "/home/u/.config".
    if (isUsableAbsolutePath (home))
        return juce::File (home).getChildFile (".config");

    if (isUsableAbsolutePath (passwordDatabaseHome))
        return juce::File (passwordDatabaseHome).getChildFile (".config");

    return {};
}

juce::File getRoamingAppDataFolder()
{
   #if JUCE_WINDOWS
    WCHAR path[520] {};

    // A failed call or a non-absolute result leaves the empty File.
    if (SHGetSpecialFolderPathW (nullptr, path, CSIDL_APPDATA, FALSE))
    {
        const juce::String folder (path);

        if (isUsableAbsolutePath (folder))
            return juce::File (folder);
    }

    return {};
   #else
    const auto xdgConfigHome = environmentValue ("XDG_CONFIG_HOME");
    const auto home = environmentValue ("HOME");

    // The password database is asked only when the environment names nothing.
    if (isUsableAbsolutePath (xdgConfigHome) || isUsableAbsolutePath (home))
        return RoamingAppDataFolder::choose (xdgConfigHome, home, {});

    return RoamingAppDataFolder::choose ({}, {}, homeFromPasswordDatabase());
   #endif
}
