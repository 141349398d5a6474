#include "tests/realtime/AllocationCounter.h"
#include "tests/support/PreparedProcessor.h"

#include <gtest/gtest.h>

// Hosts ask for the tail from any thread, the audio thread included. The
// band filters' share of it comes from designing them, which allocates: that
// is done when the chain is prepared, and reading the tail only adds it up.
TEST (RealtimeSafety, ReadingTheTailAllocatesNothing)
{
    VellicorAudioProcessor unprepared;
    {
        ScopedAllocationCount count;
        EXPECT_GT (unprepared.getTailLengthSeconds(), 0.0);
        EXPECT_EQ (count.allocations(), 0) << "before the chain is prepared";
    }

    for (const auto sampleRate : { 44100.0, 10401.0, 768000.0 })
    {
        const auto processor = makePreparedProcessor (sampleRate);

        ScopedAllocationCount count;
        EXPECT_GT (processor->getTailLengthSeconds(), 0.0);
        EXPECT_EQ (count.allocations(), 0) << "at " << sampleRate << " Hz";
    }
}
