#pragma once

#include "tests/e2e/support/OpenedModule.h"

#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>

#include <vector>

// One instance of the module's audio component, straight from its factory:
// initialised without a host context as a bare host does, terminated and
// released at the end. Both pointers are null when the module offers none.
class RawComponent
{
public:
    explicit RawComponent (const OpenedModule& module);
    ~RawComponent();

    RawComponent (const RawComponent&) = delete;
    RawComponent& operator= (const RawComponent&) = delete;

    // The component state a host stores in its project: the plug-in's own
    // chunk, then the trailer the framework's client appends.
    std::vector<char> getState();
    Steinberg::tresult setState (std::vector<char> state);

    Steinberg::Vst::IComponent* component = nullptr;
    Steinberg::Vst::IAudioProcessor* processor = nullptr;
};

// The plug-in's own chunk at the front of a component state: magic, length
// field L, L bytes of text and a zero byte (as much of it as there is).
std::vector<char> pluginChunkOf (const std::vector<char>& state);
