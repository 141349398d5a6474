/*
 * Checks how the roaming settings folder is chosen and what happens when none can be found.
 * `RoamingAppDataFolder::choose` is tested directly with the XDG variable, HOME and the
 * password-database home as strings. `getRoamingAppDataFolder` is tested against the live process
 * environment. A forked child running as an unknown user shows that `PresetManager` then reports
 * empty folders and files, and that every save, load, delete and rename fails.
 */
#include "platform/RoamingAppDataFolder.h"
#include "presets/PresetManager.h"
#include "tests/support/ScopedEnvironmentVariable.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
    // One row of the table. The three inputs are passed to `choose` as strings, and an empty
    // string stands for unset.
    struct FolderCase
    {
        const char* name;
        const char* xdgConfigHome;
        const char* home;
        const char* passwordDatabaseHome;
        const char* expected; // nullptr: no folder
    };
}

TEST (RoamingAppDataFolder, FollowsXdgThenHomeThenThePasswordDatabaseAndNeverGuesses)
{
    // The first usable source wins. For example, "cfg/xdg" is relative, so the second row falls
    // through to the absolute HOME and expects "/home/ann/.config".
    const FolderCase cases[] {
        { "absolute XDG_CONFIG_HOME wins",   "/cfg/xdg", "/home/ann", "/home/pw", "/cfg/xdg" },
        { "relative XDG_CONFIG_HOME ignored", "cfg/xdg", "/home/ann", "/home/pw", "/home/ann/.config" },
        { "unset XDG_CONFIG_HOME",           "",         "/home/ann", "/home/pw", "/home/ann/.config" },
        { "HOME unset",                      "",         "",          "/home/pw", "/home/pw/.config" },
        { "relative HOME ignored",           "",         "ann",       "/home/pw", "/home/pw/.config" },
        { "nothing usable at all",           "",         "",          "",         nullptr },
        { "only relative paths",             "cfg",      "ann",       "pw",       nullptr },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto folder = RoamingAppDataFolder::choose (c.xdgConfigHome, c.home, c.passwordDatabaseHome);
        // A default `juce::File` is the "no folder" result, so the `nullptr` rows compare against
        // it.
        EXPECT_EQ (folder, c.expected != nullptr ? juce::File (c.expected) : juce::File());
    }
}

TEST (RoamingAppDataFolder, ReadsTheEnvironmentOfTheRunningProcess)
{
    // HOME stays absolute in all three blocks, so only XDG_CONFIG_HOME decides between its own
    // path and HOME's `.config`.
    const ScopedEnvironmentVariable home ("HOME", "/tmp/vellicor-home");

    {
        const ScopedEnvironmentVariable xdg ("XDG_CONFIG_HOME", "/tmp/vellicor-xdg");
        EXPECT_EQ (getRoamingAppDataFolder(), juce::File ("/tmp/vellicor-xdg"));
    }
    {
        const ScopedEnvironmentVariable xdg ("XDG_CONFIG_HOME", "relative/xdg");
        EXPECT_EQ (getRoamingAppDataFolder(), juce::File ("/tmp/vellicor-home/.config"));
    }
    {
        const ScopedEnvironmentVariable xdg ("XDG_CONFIG_HOME", nullptr);
        EXPECT_EQ (getRoamingAppDataFolder(), juce::File ("/tmp/vellicor-home/.config"));
    }
}

TEST (RoamingAppDataFolder, WithoutXdgOrHomeTheAccountsHomeFolderIsUsed)
{
    // The expected folder is built from this account's real `pw_dir`. The assert stops the test if
    // the account has no database entry.
    const auto* account = getpwuid (getuid());
    ASSERT_NE (account, nullptr);

    const ScopedEnvironmentVariable xdg ("XDG_CONFIG_HOME", nullptr);
    const ScopedEnvironmentVariable home ("HOME", nullptr);

    EXPECT_EQ (getRoamingAppDataFolder(), juce::File (account->pw_dir).getChildFile (".config"));
}

// An account unknown to the password database, with neither variable set:
// the store has no folder, creates nothing, and every operation fails.
// Run in a child process, since it changes the process's user.
TEST (RoamingAppDataFolder, WithNoFolderToBeFoundThePresetStoreCreatesNothingAndFailsCleanly)
{
    // `setuid` to another id needs root, and the case only means something if the database has no
    // entry for that id.
    constexpr uid_t unknownUser = 54321;

    if (geteuid() != 0 || getpwuid (unknownUser) != nullptr)
        GTEST_SKIP() << "needs root and a user id that the password database does not know";

    // The folder at the filesystem root must be absent beforehand, so that its absence afterwards
    // shows the store created nothing.
    const auto rootFallback = juce::File ("/DrennickAudio");
    ASSERT_FALSE (rootFallback.exists());

    const auto child = fork();
    ASSERT_GE (child, 0);

    // The child reports through its exit code: 2 if `setuid` failed, 1 if any check failed, 0 if
    // all held. `_exit` skips atexit handlers and static destructors, so the child leaves the
    // parent's test state alone.
    if (child == 0)
    {
        unsetenv ("XDG_CONFIG_HOME");
        unsetenv ("HOME");

        if (setuid (unknownUser) != 0)
            _exit (2);

        PresetManager store;
        juce::ValueTree loaded;
        // Because `&&` short-circuits, later operations are not tried once an earlier check fails.
        const bool clean = store.getBaseFolder() == juce::File()
                            && store.getPresetsFolder() == juce::File()
                            && store.getPresetFile ("Anything") == juce::File()
                            && store.getUserPresetNames().isEmpty()
                            && ! store.savePresetFile ("Anything", juce::ValueTree ("PARAMETERS"))
                            && ! store.loadPresetFile ("Anything", loaded)
                            && ! store.deletePresetFile ("Anything")
                            && ! store.renamePresetFile ("Anything", "Else")
                            && ! loaded.isValid();
        _exit (clean ? 0 : 1);
    }

    // The parent blocks until the child ends. `WIFEXITED` is false if the child died from a signal
    // rather than exiting.
    int status = 0;
    ASSERT_EQ (waitpid (child, &status, 0), child);
    ASSERT_TRUE (WIFEXITED (status));
    EXPECT_EQ (WEXITSTATUS (status), 0);
    EXPECT_FALSE (rootFallback.exists());
}
