#include "tests/windows/support/PluginInstance.h"
#include "tests/windows/support/SmokeTestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

// The per-version data folder lands in the user's roaming application-data
// folder, which Windows (and Wine, inside its prefix) also names in %APPDATA%.
TEST (WindowsModule, CreatesItsPresetsFolderInTheRoamingApplicationDataFolder)
{
    const auto* roaming = _wgetenv (L"APPDATA");
    ASSERT_NE (roaming, nullptr);

    const auto vendorFolder = std::filesystem::path (roaming) / L"DrennickAudio";
    std::filesystem::remove_all (vendorFolder);
    ASSERT_FALSE (std::filesystem::exists (vendorFolder));

    {
        PluginInstance plugin (SmokeTestEnvironment::module());
        ASSERT_TRUE (plugin.isValid());
    }

    EXPECT_TRUE (std::filesystem::is_directory (vendorFolder / L"Vellicor" / L"version_1.0.0" / L"Presets"));
}
