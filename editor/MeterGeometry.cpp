/*
 * Works out which meter segments a level lights, and the rectangles of the segments and of the
 * clip light.
 */
#include "editor/MeterGeometry.h"

namespace MeterGeometry
{
    bool isSegmentLit (int segment, float level)
    {
        return level >= (float) (segment + 1) / (float) segmentCount - 0.06f;
    }

    juce::Rectangle<float> segmentBounds (juce::Rectangle<float> inner, int segment, float scale)
    {
        const auto gap = 2.2f * scale;
        // Twelve segments share the height left after eleven gaps: a height of 200 at scale 1
        // gives (200 - 24.2) / 12 = 14.65 each.
        const auto segmentHeight = (inner.getHeight() - (float) (segmentCount - 1) * gap) / (float) segmentCount;
        const auto index = (float) segment;

        return { inner.getX(), inner.getBottom() - (index + 1.0f) * segmentHeight - index * gap,
                 inner.getWidth(), segmentHeight };
    }

    juce::Rectangle<float> clipLightBounds (juce::Rectangle<float> clipArea, float level, float scale)
    {
        const auto inner = clipArea.reduced (7.0f * scale, 4.0f * scale);
        return inner.withWidth (inner.getWidth() * juce::jlimit (0.0f, 1.0f, level));
    }
}
