#include "tests/e2e/support/RawComponent.h"
#include "tests/fuzz/FuzzEnvironment.h"
#include "tests/fuzz/ProcessorChecks.h"

#include <cstddef>
#include <cstdint>

// Arbitrary bytes handed to the built module's component as the state a
// host restores (IComponent::setState), so that they pass through the
// framework's VST3 client, its trailer handling included, before the
// processor sees any of them. The module is built with the same sanitizers
// as this program. Whatever the bytes, the component must then save a
// well-formed state, which a fresh component reopens to the same state.

using namespace ProcessorChecks;

namespace
{
    const OpenedModule* module = nullptr;

    juce::MemoryBlock asMemoryBlock (const std::vector<char>& bytes)
    {
        return { bytes.data(), bytes.size() };
    }
}

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    FuzzEnvironment::start();

    // Opened once: loading the module per input would spend the time on
    // the dynamic loader. It stays open until the process ends.
    module = new OpenedModule();
    require (module->factory != nullptr, "the module could not be opened");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    // As much as the client itself accepts from a host's sized stream.
    if (size > 100 * 1024 * 1024)
        return -1;

    RawComponent component (*module);
    require (component.component != nullptr, "the module made no component");

    component.setState (std::vector<char> (data, data + size));

    const auto saved = component.getState();
    requireWellFormedChunk (asMemoryBlock (pluginChunkOf (saved)));

    RawComponent reopened (*module);
    reopened.setState (saved);
    require (reopened.getState() == saved, "a saved component state did not reopen as it was saved");
    return 0;
}
