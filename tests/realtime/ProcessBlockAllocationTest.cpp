/*
 * Checks that processBlock makes no heap allocation on the calling thread, after first proving the
 * counter sees both new[] and malloc. The main test prepares a processor for each channel count
 * and block-size case and moves every parameter on every third block. It counts only around
 * processBlock, so setting parameters may allocate but processing audio may not.
 */
#include "tests/realtime/AllocationCounter.h"
#include "tests/support/PreparedProcessor.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
    // Moves every parameter to a new value, a different one for each block.
    void moveEveryParameter (VellicorAudioProcessor& processor, int block)
    {
        // Steps through sevenths of the range: block 3 gives 0.5, block 6 gives 1, and block 7
        // wraps to 0.
        const auto phase = static_cast<float> (block % 7) / 6.0f;   // 0 .. 1
        // Power is off on every fifth call, so the switched-off path is processed too.
        processor.setParameterValue (ParameterIds::power, block % 5 == 4 ? 0.0f : 1.0f);
        // Mode cycles through 0, 1 and 2.
        processor.setParameterValue (ParameterIds::mode, static_cast<float> (block % 3));
        for (const auto* id : { ParameterIds::tight, ParameterIds::body, ParameterIds::bite,
                                ParameterIds::fizz, ParameterIds::air, ParameterIds::output })
            processor.setParameterValue (id, -12.0f + 24.0f * phase);
        processor.setParameterValue (ParameterIds::width, 200.0f * phase);
        processor.setParameterValue (ParameterIds::room, 100.0f * (1.0f - phase));
        processor.setParameterValue (ParameterIds::mix, 100.0f * phase);
    }
}

TEST (AllocationCounter, SeesAllocationsOnItsOwnThread)
{
    // Stored through a volatile pointer, so the compiler cannot drop the allocations.
    static void* volatile escape = nullptr;

    ScopedAllocationCount count;
    auto* numbers = new int[100];
    escape = numbers;
    delete[] numbers;
    // new int[100] counts as one allocation, whatever its size.
    EXPECT_EQ (count.allocations(), 1);

    escape = std::malloc (16);
    std::free (escape);
    EXPECT_EQ (count.allocations(), 2);
}

TEST (RealtimeSafety, ProcessBlockAllocatesNothingWhileSettingsMove)
{
    // The last two send blocks longer than prepareToPlay announced (64), as
    // some hosts do in offline renders: they run in sections, never growing
    // anything.
    const struct { int announced, blockSize, blocks; } cases[] {
        { 1, 1, 4000 }, { 64, 64, 200 }, { 4096, 4096, 12 }, { 64, 4096, 12 }, { 64, 777, 30 },
    };

    for (const auto numChannels : { 2, 1 })
    {
        for (const auto& c : cases)
        {
            SCOPED_TRACE (testing::Message() << c.blockSize << "-sample blocks after announcing " << c.announced
                                             << ", " << numChannels << " channel(s)");
            // The last argument is the announced block size, which later blocks may exceed.
            auto processor = makePreparedProcessor (48000.0, {}, numChannels, c.announced);
            auto buffer = makeNoise (numChannels, c.blockSize, 1.2f);
            juce::MidiBuffer midi;

            for (int block = 0; block < c.blocks; ++block)
            {
                // Called with block / 3, so successive calls get 0, 1, 2 and each one changes
                // every value.
                if (block % 3 == 0)
                    moveEveryParameter (*processor, block / 3);

                // Created after the parameters move, so only the processBlock call is counted.
                ScopedAllocationCount count;
                processor->processBlock (buffer, midi);
                // ASSERT ends the case at the first allocating block instead of reporting
                // thousands.
                ASSERT_EQ (count.allocations(), 0) << "block " << block;
            }
        }
    }
}
