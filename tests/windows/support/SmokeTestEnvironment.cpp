/*
 * Keeps the command-line paths and the loaded module in file-scope state. setUp stores the
 * converted paths and registers ModuleLifetime with GoogleTest. GoogleTest then loads the module
 * before the first test and unloads it after the last, so module() is usable only in between.
 */
#include "tests/windows/support/SmokeTestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace
{
    std::wstring modulePathArgument, goldenRenderPathArgument;
    std::unique_ptr<LoadedModule> loadedModule;

    std::wstring wide (const char* text)
    {
        const auto size = MultiByteToWideChar (CP_ACP, 0, text, -1, nullptr, 0);
        // The size counts the terminating null, so the string gets one character fewer; a failed
        // conversion returns 0 and gives an empty string.
        std::wstring result (static_cast<size_t> (size > 0 ? size - 1 : 0), L'\0');
        MultiByteToWideChar (CP_ACP, 0, text, -1, result.data(), size);
        return result;
    }

    class ModuleLifetime : public testing::Environment
    {
    public:
        void SetUp() override
        {
            loadedModule = std::make_unique<LoadedModule> (modulePathArgument);
        }

        void TearDown() override
        {
            // Everything the tests created is released by now, so the module
            // must let go cleanly.
            EXPECT_TRUE (loadedModule->unload()) << "ExitDll failed or the library could not be freed";
            // After unload the handle is null, so the unload in the destructor here does nothing.
            loadedModule.reset();
        }
    };
}

namespace SmokeTestEnvironment
{
    bool setUp (int argc, char** argv)
    {
        if (argc != 3)
        {
            std::fprintf (stderr, "usage: VellicorWindowsSmokeTest <Vellicor.vst3 module> <golden render>\n");
            return false;
        }

        modulePathArgument = wide (argv[1]);
        goldenRenderPathArgument = wide (argv[2]);
        // GoogleTest takes ownership of the environment object and deletes it.
        testing::AddGlobalTestEnvironment (new ModuleLifetime());
        return true;
    }

    const std::wstring& modulePath()       { return modulePathArgument; }
    const std::wstring& goldenRenderPath() { return goldenRenderPathArgument; }
    const LoadedModule& module()           { return *loadedModule; }
}
