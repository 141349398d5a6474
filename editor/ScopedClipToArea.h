#pragma once

#include <juce_graphics/juce_graphics.h>

// Limits drawing to the whole pixels around an area while it lives.
//
// Why: the software renderer builds the edge table of each path it fills
// over the whole clip, row by row, so under a clip as tall as the panel even
// a small shape costs every row of the panel. Clipped to the shape's own
// bounds first, it costs only the rows the shape spans; no pixel changes.
// The pixel added all round keeps an outline of the area whole, which
// reaches half its thickness beyond it.
class ScopedClipToArea
{
public:
    ScopedClipToArea (juce::Graphics& g, juce::Rectangle<float> area)
        : savedState (g)
    {
        g.reduceClipRegion (area.getSmallestIntegerContainer().expanded (1));
    }

private:
    juce::Graphics::ScopedSaveState savedState;
};
