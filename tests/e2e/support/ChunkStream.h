#pragma once

#include <pluginterfaces/base/ibstream.h>

#include <atomic>
#include <vector>

// The stream a host hands a component's getState and setState: bytes in
// memory that also report their size, as most hosts' streams do. It lives on
// the caller's stack; the module's references only keep count.
class ChunkStream : public Steinberg::IBStream, public Steinberg::ISizeableStream
{
public:
    ChunkStream() = default;
    explicit ChunkStream (std::vector<char> initialBytes);
    virtual ~ChunkStream() = default;

    const std::vector<char>& bytes() const { return data; }

    Steinberg::tresult PLUGIN_API read (void* buffer, Steinberg::int32 numBytes, Steinberg::int32* numBytesRead) override;
    Steinberg::tresult PLUGIN_API write (void* buffer, Steinberg::int32 numBytes, Steinberg::int32* numBytesWritten) override;
    Steinberg::tresult PLUGIN_API seek (Steinberg::int64 pos, Steinberg::int32 mode, Steinberg::int64* result) override;
    Steinberg::tresult PLUGIN_API tell (Steinberg::int64* pos) override;

    Steinberg::tresult PLUGIN_API getStreamSize (Steinberg::int64& size) override;
    Steinberg::tresult PLUGIN_API setStreamSize (Steinberg::int64 size) override;

    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID iid, void** object) override;
    Steinberg::uint32 PLUGIN_API addRef() override;
    Steinberg::uint32 PLUGIN_API release() override;

private:
    std::vector<char> data;
    Steinberg::int64 position = 0;
    std::atomic<Steinberg::uint32> references { 1 };
};
