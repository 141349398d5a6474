#pragma once

#include <juce_graphics/juce_graphics.h>

// Fills with a linear gradient that runs straight down, from one colour at
// the top edge of an area to another at its bottom edge, giving every pixel
// the colour the software renderer's own gradient fill gives it, but painting
// most rows as runs of solid colour.
//
// Why: the renderer blends a gradient pixel by pixel, even where every pixel
// of a row gets the same colour, while it fills a solid colour a whole row at
// a time, several times faster. The panel's gradients are vertical and span
// only a few shades, so most of their rows repeat the row above.
//
// The gradient is built afresh at each call, with the framework's own table
// of shades, and each row takes the shade the renderer would pick for it.
// That pick steps in fixed point from where the component's origin lies in
// the image painted into, which a component cannot see; it is taken here at
// the image's origin, as for the panel in the window's repaints. Elsewhere a
// row where two shades meet may come out one shade apart, as the renderer's
// own fill does between two such placements. So may a pixel along the edge
// of a clip that cuts through a shape, where the renderer's own fill varies
// by a shade with how the clip is laid out.
namespace VerticalGradientFill
{
    // A rounded rectangle or an ellipse, antialiased as the framework fills
    // one. The pixels it covers completely go in solid runs; those along its
    // outline, partly covered, go through the framework's gradient fill,
    // because a solid colour blends a run of partly covered pixels with a
    // slightly different rounding.
    void fillRoundedRectangle (juce::Graphics&, juce::Rectangle<float> area, float cornerSize,
                               juce::Colour top, juce::Colour bottom);
    void fillEllipse (juce::Graphics&, juce::Rectangle<float> area, juce::Colour top, juce::Colour bottom);

    // Whole pixels, all rows in solid runs, within the current clip.
    void fillRectangle (juce::Graphics&, juce::Rectangle<int> area, juce::Colour top, juce::Colour bottom);
}
