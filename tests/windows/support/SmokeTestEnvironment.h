#pragma once

#include "tests/windows/support/LoadedModule.h"

#include <string>

// What the test command hands the smoke test on its command line: the module
// to load and the native build's render to compare with. The module is loaded
// once before the first test and unloaded after the last, as a host keeps a
// module for as long as it uses it.
namespace SmokeTestEnvironment
{
    // Reads the command line and registers the module's loading and unloading
    // with the test run; false (after saying why) when the arguments are wrong.
    bool setUp (int argc, char** argv);

    const std::wstring& modulePath();
    const std::wstring& goldenRenderPath();
    const LoadedModule& module();
}
