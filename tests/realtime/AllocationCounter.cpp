/*
 * Replaces the process's heap entry points so a ScopedAllocationCount can count what its own
 * thread allocates. Each hook calls noteAllocation, which bumps whatever counter the thread-local
 * activeCount points at, then passes the request to glibc's __libc_ functions. A counter installs
 * its own count when built and restores the previous pointer when destroyed, so counters nest and
 * an inner one hides its allocations from the outer one. Frees are passed on uncounted.
 */
#include "tests/realtime/AllocationCounter.h"

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <new>

// Every way in to the heap is replaced here: the malloc family (which
// framework code and the C++ runtime call directly) and the global operator
// new family. Each counts, then hands over to the C library's allocator.

extern "C"
{
    // glibc's underlying allocator entries; the hooks forward here, because calling malloc would
    // re-enter the hook.
    void* __libc_malloc (size_t);
    void* __libc_calloc (size_t, size_t);
    void* __libc_realloc (void*, size_t);
    void* __libc_memalign (size_t, size_t);
    void __libc_free (void*);
}

namespace
{
    // Plain data in the executable's own thread-local storage: reaching it
    // never allocates, so the hooks cannot recurse.
    thread_local int* activeCount = nullptr;

    // Nothing is counted while no ScopedAllocationCount is alive on this thread.
    void noteAllocation()
    {
        if (activeCount != nullptr)
            ++*activeCount;
    }

    void* allocateOrThrow (std::size_t size)
    {
        noteAllocation();
        // A zero-size request becomes one byte so operator new still returns a distinct non-null
        // pointer, and a null result becomes bad_alloc.
        if (auto* p = __libc_malloc (size == 0 ? 1 : size))
            return p;
        throw std::bad_alloc();
    }

    void* allocateAlignedOrThrow (std::size_t size, std::align_val_t alignment)
    {
        noteAllocation();
        if (auto* p = __libc_memalign (static_cast<std::size_t> (alignment), size == 0 ? 1 : size))
            return p;
        throw std::bad_alloc();
    }
}

// Remembers the counter that was active before, possibly null, so destruction can put it back.
ScopedAllocationCount::ScopedAllocationCount() : previous (activeCount)
{
    activeCount = &count;
}

ScopedAllocationCount::~ScopedAllocationCount()
{
    // Counters must end in reverse order of creation, as nested scopes do, for the saved pointer
    // to be the right one.
    activeCount = previous;
}

extern "C"
{
    void* malloc (size_t size)
    {
        noteAllocation();
        return __libc_malloc (size);
    }

    void* calloc (size_t count, size_t size)
    {
        noteAllocation();
        return __libc_calloc (count, size);
    }

    void* realloc (void* pointer, size_t size)
    {
        noteAllocation();
        // Counts once per call, whether the block grows, shrinks or moves.
        return __libc_realloc (pointer, size);
    }

    void* memalign (size_t alignment, size_t size)
    {
        noteAllocation();
        return __libc_memalign (alignment, size);
    }

    void* aligned_alloc (size_t alignment, size_t size)
    {
        noteAllocation();
        return __libc_memalign (alignment, size);
    }

    int posix_memalign (void** result, size_t alignment, size_t size)
    {
        noteAllocation();
        *result = __libc_memalign (alignment, size);
        // Reports failure through its return value, not errno, as posix_memalign does.
        return *result != nullptr ? 0 : ENOMEM;
    }
}

void* operator new (std::size_t size) { return allocateOrThrow (size); }
void* operator new[] (std::size_t size) { return allocateOrThrow (size); }
void* operator new (std::size_t size, std::align_val_t alignment) { return allocateAlignedOrThrow (size, alignment); }
void* operator new[] (std::size_t size, std::align_val_t alignment) { return allocateAlignedOrThrow (size, alignment); }

// The nothrow forms count as well but return null on failure instead of throwing.
void* operator new (std::size_t size, const std::nothrow_t&) noexcept
{
    noteAllocation();
    return __libc_malloc (size == 0 ? 1 : size);
}

void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept
{
    noteAllocation();
    return __libc_malloc (size == 0 ? 1 : size);
}

// Releases are not counted; the test asserts only on allocations.
void operator delete (void* pointer) noexcept { __libc_free (pointer); }
void operator delete[] (void* pointer) noexcept { __libc_free (pointer); }
void operator delete (void* pointer, std::size_t) noexcept { __libc_free (pointer); }
void operator delete[] (void* pointer, std::size_t) noexcept { __libc_free (pointer); }
void operator delete (void* pointer, std::align_val_t) noexcept { __libc_free (pointer); }
void operator delete[] (void* pointer, std::align_val_t) noexcept { __libc_free (pointer); }
void operator delete (void* pointer, std::size_t, std::align_val_t) noexcept { __libc_free (pointer); }
void operator delete[] (void* pointer, std::size_t, std::align_val_t) noexcept { __libc_free (pointer); }
