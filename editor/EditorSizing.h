#pragma once

#include "processor/ProductInfo.h"

#include <juce_graphics/juce_graphics.h>

// How big the editor window is on a given display: the size it opens at and
// the limits within which a host may resize it at the fixed aspect ratio.
// Plain arithmetic on the display's user area, so that any screen can be
// checked without having one.
namespace EditorSizing
{
    struct ResizeLimits
    {
        int minimumWidth, minimumHeight, maximumWidth, maximumHeight;
    };

    // The float constant widened to double (1.6100000143...), not the double
    // 1.61: every rounding below and the constrainer use this value.
    double aspectRatio (const ProductInfo& info);

    // The opening size, at the origin: a fraction of the display's height,
    // widened by the aspect ratio, then held within the width limits and the
    // display. On a display lower than the minimum height it opens below the
    // resize limits.
    juce::Rectangle<int> defaultBounds (const ProductInfo& info, juce::Rectangle<int> userArea);

    // Both widths are capped by the display, so on a display narrower than
    // the minimum the limits collapse to one size and the host cannot resize.
    ResizeLimits resizeLimits (const ProductInfo& info, juce::Rectangle<int> userArea);

    // The strip along the editor's top that the menu bar takes.
    int menuBarHeight (const ProductInfo& info, int editorHeight);
}
