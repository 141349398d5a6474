#pragma once

#include "tests/support/RawVst3Access.h"

#include <pluginterfaces/base/ipluginbase.h>

#include <string>

// The built module opened the way a Linux VST3 host opens it: every symbol
// resolved up front, ModuleEntry before the factory, ModuleExit after. For
// tests and fuzzers that talk to the raw VST3 interfaces; the module's path
// is the build's VELLICOR_VST3_MODULE.
class OpenedModule
{
public:
    OpenedModule();
    ~OpenedModule();

    OpenedModule (const OpenedModule&) = delete;
    OpenedModule& operator= (const OpenedModule&) = delete;

    // The instance of the class at the given index, as the interface asked
    // for, or null.
    template <typename Interface>
    Interface* create (Steinberg::int32 classIndex, const Steinberg::TUID iid) const
    {
        return createFromFactory<Interface> (factory, classIndex, iid);
    }

    void* handle = nullptr;
    bool entered = false;
    Steinberg::IPluginFactory* factory = nullptr;
    std::string error;
};
