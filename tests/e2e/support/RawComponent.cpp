/*
 * Wraps the first factory class as an initialised component with its audio processor interface,
 * and moves state in and out of it through an in-memory ChunkStream. pluginChunkOf trims a saved
 * state to its length-prefixed part.
 */
#include "tests/e2e/support/RawComponent.h"

#include "tests/e2e/support/ChunkStream.h"

#include <algorithm>
#include <cstdint>

using namespace Steinberg;

RawComponent::RawComponent (const OpenedModule& module)
    : component (module.create<Vst::IComponent> (0, Vst::IComponent_iid))
{
    if (component == nullptr)
        return;

    component->initialize (nullptr);
    processor = queryFrom<Vst::IAudioProcessor> (component, Vst::IAudioProcessor_iid);
}

RawComponent::~RawComponent()
{
    if (processor != nullptr)
        processor->release();

    if (component != nullptr)
    {
        component->terminate();
        component->release();
    }
}

std::vector<char> RawComponent::getState()
{
    ChunkStream stream;
    component->getState (&stream);
    return stream.bytes();
}

tresult RawComponent::setState (std::vector<char> state)
{
    ChunkStream stream (std::move (state));
    return component->setState (&stream);
}

std::vector<char> pluginChunkOf (const std::vector<char>& state)
{
    if (state.size() < 8)
        return state;

    std::uint32_t length = 0;

    // Bytes 4 to 7 are read as a little-endian length. For example, 10 00 00 00 there gives 16, so
    // the first 25 bytes are kept, or the whole state if it is shorter.
    for (int i = 3; i >= 0; --i)
        length = (length << 8) | static_cast<unsigned char> (state[4 + static_cast<size_t> (i)]);

    const auto size = std::min<std::uint64_t> (state.size(), 9 + static_cast<std::uint64_t> (length));
    return { state.begin(), state.begin() + static_cast<std::ptrdiff_t> (size) };
}
