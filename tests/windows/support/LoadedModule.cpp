/*
 * Loads the module with LoadLibraryW and records GetLastError if that fails. It then calls the
 * InitDll and GetPluginFactory exports; when an export is missing, initialised stays false or
 * factory stays null. unload undoes these steps in reverse order, and utf8 converts VST3 UTF-16
 * titles to std::string.
 */
#include "tests/windows/support/LoadedModule.h"

LoadedModule::LoadedModule (const std::wstring& path)
{
    handle = LoadLibraryW (path.c_str());

    if (handle == nullptr)
    {
        loadError = GetLastError();
        return;
    }

    using InitFn = bool (*)();
    using FactoryFn = Steinberg::IPluginFactory* (PLUGIN_API*)();

    // Casting through void* avoids converting one function pointer type directly into another.
    if (auto init = reinterpret_cast<InitFn> (reinterpret_cast<void*> (GetProcAddress (handle, "InitDll"))))
        initialised = init();

    if (auto getFactory = reinterpret_cast<FactoryFn> (reinterpret_cast<void*> (GetProcAddress (handle, "GetPluginFactory"))))
        factory = getFactory();
}

LoadedModule::~LoadedModule()
{
    unload();
}

bool LoadedModule::unload()
{
    if (handle == nullptr)
        return false;

    if (factory != nullptr)
        factory->release();

    factory = nullptr;

    using ExitFn = bool (*)();
    auto exit = reinterpret_cast<ExitFn> (reinterpret_cast<void*> (GetProcAddress (handle, "ExitDll")));
    // ExitDll is called only when the module exports it; a missing export counts as failure, but
    // FreeLibrary still runs.
    const auto exited = exit != nullptr && exit();
    const auto freed = FreeLibrary (handle) != 0;
    // The handle is cleared, so the destructor's own call to unload returns false instead of
    // freeing the library twice.
    handle = nullptr;
    return exited && freed;
}

std::string utf8 (const Steinberg::char16* text)
{
    const auto* wide = reinterpret_cast<const wchar_t*> (text);
    const auto size = WideCharToMultiByte (CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);

    // The size counts the terminating null, so 1 means an empty title and 0 a failed conversion;
    // both give an empty string.
    if (size <= 1)
        return {};

    std::string result (static_cast<size_t> (size - 1), '\0');
    WideCharToMultiByte (CP_UTF8, 0, wide, -1, result.data(), size, nullptr, nullptr);
    return result;
}
