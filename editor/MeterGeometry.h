#pragma once

#include <juce_graphics/juce_graphics.h>

// The segmented IN and OUT meters and the clip light: which segments a level
// lights, where each segment sits, and how much of the clip box the light
// fills. Levels are on the processor's 0..1 display scale.
namespace MeterGeometry
{
    inline constexpr int segmentCount = 12;

    // Segment i (0 at the bottom) lights from (i + 1) / 12 - 0.06, in float:
    // a level of 0.94 lights all twelve, 0.0233 none.
    bool isSegmentLit (int segment, float level);

    // Segment i inside the meter body's inner area, counted from the bottom,
    // with a gap of 2.2 s between neighbours.
    juce::Rectangle<float> segmentBounds (juce::Rectangle<float> inner, int segment, float scale);

    // The light grows from the left of the clip box's inner area with the
    // level, held to 0..1: empty below 0, full above 1.
    juce::Rectangle<float> clipLightBounds (juce::Rectangle<float> clipArea, float level, float scale);
}
