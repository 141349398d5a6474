#pragma once

#include <pluginterfaces/base/ipluginbase.h>

// How a host reaches objects through the raw VST3 interfaces, shared by the
// tests that open the Linux module and those that open the Windows one.

// A new instance of the factory's class at the given index, as the interface
// asked for, or null.
template <typename Interface>
Interface* createFromFactory (Steinberg::IPluginFactory* factory, Steinberg::int32 classIndex,
                              const Steinberg::TUID iid)
{
    Steinberg::PClassInfo info;
    void* result = nullptr;
    return factory != nullptr
               && factory->getClassInfo (classIndex, &info) == Steinberg::kResultOk
               && factory->createInstance (info.cid, iid, &result) == Steinberg::kResultOk
               ? static_cast<Interface*> (result)
               : nullptr;
}

// The object's interface of that id with a reference taken, or null.
template <typename Interface>
Interface* queryFrom (Steinberg::FUnknown* object, const Steinberg::TUID iid)
{
    void* result = nullptr;
    return object != nullptr && object->queryInterface (iid, &result) == Steinberg::kResultOk
               ? static_cast<Interface*> (result)
               : nullptr;
}
