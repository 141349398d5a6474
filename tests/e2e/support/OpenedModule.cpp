/*
 * Opens the module from the build's path and runs ModuleEntry and GetPluginFactory where they are
 * exported; the destructor undoes this in reverse order.
 */
#include "tests/e2e/support/OpenedModule.h"

#include <dlfcn.h>

using namespace Steinberg;

OpenedModule::OpenedModule()
{
    handle = dlopen (VELLICOR_VST3_MODULE, RTLD_NOW | RTLD_LOCAL);

    if (handle == nullptr)
    {
        error = dlerror();
        return;
    }

    using EntryFn = bool (*) (void*);
    using FactoryFn = IPluginFactory* (*)();

    if (auto entry = reinterpret_cast<EntryFn> (dlsym (handle, "ModuleEntry")))
        entered = entry (handle);

    if (auto getFactory = reinterpret_cast<FactoryFn> (dlsym (handle, "GetPluginFactory")))
        factory = getFactory();
}

// The factory is released before ModuleExit and dlclose, while its code is still loaded.
OpenedModule::~OpenedModule()
{
    if (factory != nullptr)
        factory->release();

    if (handle != nullptr)
    {
        if (auto exit = reinterpret_cast<bool (*)()> (dlsym (handle, "ModuleExit")))
            exit();

        dlclose (handle);
    }
}
