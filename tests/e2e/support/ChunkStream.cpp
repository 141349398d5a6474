/*
 * Keeps a growable byte vector and one read/write position shared by read, write, seek and tell,
 * so a write followed by a seek to the start reads back what was written.
 */
#include "tests/e2e/support/ChunkStream.h"

#include <algorithm>
#include <cstring>

using namespace Steinberg;

ChunkStream::ChunkStream (std::vector<char> initialBytes) : data (std::move (initialBytes)) {}

tresult PLUGIN_API ChunkStream::read (void* buffer, int32 numBytes, int32* numBytesRead)
{
    if (numBytes < 0)
        return kInvalidArgument;

    const auto available = static_cast<int64> (data.size()) - position;
    // count lies between 0 and numBytes. With 10 bytes, position 8 and 4 asked for, 2 are copied
    // and position becomes 10; a position past the end reads 0 bytes and still succeeds.
    const auto count = static_cast<int32> (std::clamp<int64> (available, 0, numBytes));

    if (count > 0)
        std::memcpy (buffer, data.data() + position, static_cast<size_t> (count));

    position += count;

    if (numBytesRead != nullptr)
        *numBytesRead = count;

    return kResultTrue;
}

tresult PLUGIN_API ChunkStream::write (void* buffer, int32 numBytes, int32* numBytesWritten)
{
    if (numBytes < 0)
        return kInvalidArgument;

    const auto end = static_cast<size_t> (position) + static_cast<size_t> (numBytes);

    // Writing past the end grows the vector with zeros in any gap: seek to 20 on 10 bytes, write
    // 4, and the size becomes 24.
    if (end > data.size())
        data.resize (end);

    std::memcpy (data.data() + position, buffer, static_cast<size_t> (numBytes));
    position = static_cast<int64> (end);

    if (numBytesWritten != nullptr)
        *numBytesWritten = numBytes;

    return kResultTrue;
}

tresult PLUGIN_API ChunkStream::seek (int64 pos, int32 mode, int64* result)
{
    // Any mode other than set or current counts from the end. A position past the end is allowed;
    // only a negative one is refused.
    const auto base = mode == kIBSeekSet ? 0
                    : mode == kIBSeekCur ? position
                                         : static_cast<int64> (data.size());
    if (base + pos < 0)
        return kInvalidArgument;

    position = base + pos;

    if (result != nullptr)
        *result = position;

    return kResultTrue;
}

tresult PLUGIN_API ChunkStream::tell (int64* pos)
{
    if (pos == nullptr)
        return kInvalidArgument;

    *pos = position;
    return kResultTrue;
}

tresult PLUGIN_API ChunkStream::getStreamSize (int64& size)
{
    size = static_cast<int64> (data.size());
    return kResultTrue;
}

tresult PLUGIN_API ChunkStream::setStreamSize (int64 size)
{
    if (size < 0)
        return kInvalidArgument;

    // Position is left unchanged, so it may end up past the new size.
    data.resize (static_cast<size_t> (size));
    return kResultTrue;
}

tresult PLUGIN_API ChunkStream::queryInterface (const TUID iid, void** object)
{
    const auto is = [&iid] (const TUID other) { return std::memcmp (iid, other, sizeof (TUID)) == 0; };

    // FUnknown maps to the IBStream base, so both queries give the same pointer.
    if (is (FUnknown_iid) || is (IBStream_iid))
        *object = static_cast<IBStream*> (this);
    else if (is (ISizeableStream_iid))
        *object = static_cast<ISizeableStream*> (this);
    else
    {
        *object = nullptr;
        return kNoInterface;
    }

    addRef();
    return kResultOk;
}

uint32 PLUGIN_API ChunkStream::addRef()
{
    return ++references;
}

uint32 PLUGIN_API ChunkStream::release()
{
    return --references;
}
