/*
 * Checks the loaded Windows module's identity. Its entry points must resolve, and every other
 * module in the process must come from the system folder. The strings in its version resource must
 * equal the ModuleIdentity constants, and the shared factory checks must pass. The module comes
 * loaded from SmokeTestEnvironment, so every test sees the same handle and factory.
 */
#include "tests/support/ModuleIdentityChecks.h"
#include "tests/windows/support/SmokeTestEnvironment.h"

#include <pluginterfaces/base/ipluginbase.h>

#include <gtest/gtest.h>

#include <psapi.h>

#include <algorithm>
#include <cwctype>
#include <vector>

using namespace Steinberg;

namespace
{
    std::wstring lowerCase (std::wstring text)
    {
        // Windows paths ignore case, so both sides of the prefix comparison are folded to lower
        // case first.
        std::transform (text.begin(), text.end(), text.begin(), [] (wchar_t c) { return static_cast<wchar_t> (std::towlower (c)); });
        return text;
    }

    std::wstring pathOf (HMODULE module)
    {
        std::wstring path (MAX_PATH, L'\0');
        // GetModuleFileNameW returns the characters it wrote, so the resize drops the unused tail;
        // a failure returns 0 and leaves an empty path.
        path.resize (GetModuleFileNameW (module, path.data(), MAX_PATH));
        return path;
    }

    std::string versionString (const std::vector<char>& versionInfo, const wchar_t* key)
    {
        void* value = nullptr;
        UINT length = 0;
        // Strings are looked up under this one fixed language and code-page block only; a string
        // stored under any other block reads as empty.
        const auto query = std::wstring (L"\\StringFileInfo\\040904E4\\") + key;

        // A missing key or an empty value gives an empty string, which then fails the comparison
        // against the expected identity.
        if (! VerQueryValueW (versionInfo.data(), query.c_str(), &value, &length) || length == 0)
            return {};

        return utf8 (static_cast<const char16*> (value));
    }
}

TEST (WindowsModule, LoadsThroughItsEntryPointsWithNoLibraryBeyondWindowsOwn)
{
    const auto& module = SmokeTestEnvironment::module();
    ASSERT_NE (module.handle, nullptr) << "LoadLibraryW failed with error " << module.loadError;
    EXPECT_TRUE (module.initialised);
    ASSERT_NE (module.factory, nullptr);
    EXPECT_NE (GetProcAddress (module.handle, "ExitDll"), nullptr);

    // Whatever the module pulled in must come from the system folder: a
    // MinGW runtime DLL would be missing on a user's machine.
    std::wstring systemFolder (MAX_PATH, L'\0');
    systemFolder.resize (GetSystemDirectoryW (systemFolder.data(), MAX_PATH));
    // The trailing backslash keeps a sibling folder whose name merely begins with the system
    // folder's name from passing.
    systemFolder = lowerCase (systemFolder) + L"\\";

    std::vector<HMODULE> loaded (1024);
    DWORD bytesNeeded = 0;
    ASSERT_TRUE (EnumProcessModules (GetCurrentProcess(), loaded.data(), static_cast<DWORD> (loaded.size() * sizeof (HMODULE)), &bytesNeeded));
    // bytesNeeded reports every loaded module, so this clamp keeps the list within the 1024 slots
    // actually filled.
    loaded.resize (std::min<size_t> (loaded.size(), bytesNeeded / sizeof (HMODULE)));

    for (auto* other : loaded)
    {
        if (other == module.handle || other == GetModuleHandleW (nullptr))
            continue;

        const auto path = lowerCase (pathOf (other));
        // rfind from position 0 equals 0 only when the path starts with the system folder.
        EXPECT_EQ (path.rfind (systemFolder, 0), 0u) << "loaded from outside the system folder: " << utf8 (reinterpret_cast<const char16*> (path.c_str()));
    }
}

TEST (WindowsModule, CarriesAVersionResourceNamingTheProductAndItsMaker)
{
    const auto& path = SmokeTestEnvironment::modulePath();
    DWORD ignored = 0;
    const auto size = GetFileVersionInfoSizeW (path.c_str(), &ignored);
    // A size of 0 means the file carries no version resource at all.
    ASSERT_GT (size, 0u);

    std::vector<char> versionInfo (size);
    ASSERT_TRUE (GetFileVersionInfoW (path.c_str(), 0, size, versionInfo.data()));

    EXPECT_EQ (versionString (versionInfo, L"CompanyName"), ModuleIdentity::vendor);
    EXPECT_EQ (versionString (versionInfo, L"FileDescription"), ModuleIdentity::name);
    EXPECT_EQ (versionString (versionInfo, L"ProductName"), ModuleIdentity::name);
    EXPECT_EQ (versionString (versionInfo, L"FileVersion"), ModuleIdentity::version);
    EXPECT_EQ (versionString (versionInfo, L"ProductVersion"), ModuleIdentity::version);
}

TEST (WindowsModule, FactoryInformationNamesTheVendorWithUnicodeClassInfo)
{
    auto* factory = SmokeTestEnvironment::module().factory;
    ASSERT_NE (factory, nullptr);

    ModuleIdentity::expectFactoryInformationNamesTheVendor (*factory);
}

TEST (WindowsModule, EachClassCarriesTheProductIdentityAndTheBuiltSdkVersion)
{
    auto* factory = SmokeTestEnvironment::module().factory;
    ASSERT_NE (factory, nullptr);
    ModuleIdentity::expectEachClassCarriesTheProductIdentity (*factory, utf8);
}
