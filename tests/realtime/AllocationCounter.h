#pragma once

// Counts the heap allocations that the calling thread makes while a
// ScopedAllocationCount is alive. Other threads (the framework's timer
// thread, for one) allocate as they like without being counted.
class ScopedAllocationCount
{
public:
    ScopedAllocationCount();
    ~ScopedAllocationCount();

    ScopedAllocationCount (const ScopedAllocationCount&) = delete;
    ScopedAllocationCount& operator= (const ScopedAllocationCount&) = delete;

    int allocations() const { return count; }

private:
    int count = 0;
    int* previous = nullptr;
};
