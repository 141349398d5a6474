#pragma once

#include "tests/support/RawVst3Access.h"

#include <pluginterfaces/base/ipluginbase.h>

#include <windows.h>

#include <string>

// The Windows module opened the way a Windows VST3 host opens it:
// LoadLibraryW, then InitDll, then GetPluginFactory; on the way out the
// factory is released, ExitDll called and the library freed.
class LoadedModule
{
public:
    explicit LoadedModule (const std::wstring& path);
    ~LoadedModule();

    LoadedModule (const LoadedModule&) = delete;
    LoadedModule& operator= (const LoadedModule&) = delete;

    // Releases the factory, calls ExitDll and frees the library; true when
    // ExitDll reported success and the library was freed.
    bool unload();

    // A new instance of the class at the given index, as the interface asked
    // for, or null.
    template <typename Interface>
    Interface* create (Steinberg::int32 classIndex, const Steinberg::TUID iid) const
    {
        return createFromFactory<Interface> (factory, classIndex, iid);
    }

    HMODULE handle = nullptr;
    DWORD loadError = 0;
    bool initialised = false;
    Steinberg::IPluginFactory* factory = nullptr;
};

// A VST3 UTF-16 string as UTF-8.
std::string utf8 (const Steinberg::char16* text);
