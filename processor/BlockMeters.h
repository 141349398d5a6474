#pragma once

#include <algorithm>
#include <array>
#include <cmath>

// What one block gathers for the meters. The peaks are kept as the largest
// |sample| and mapped to the display scale once, after the block: the scale
// never falls as |sample| grows, so this gives the same value as mapping
// every sample, at a fraction of the cost.
struct BlockMeters
{
    std::array<float, 2> largestInput {};
    std::array<float, 2> largestOutput {};
    float overshootSum = 0.0f;

    // A sample that is not a number leaves the peak alone, as its level (0) would.
    static void keepLargest (float& largest, float sample)
    {
        largest = std::max (largest, std::abs (sample));
    }
};
