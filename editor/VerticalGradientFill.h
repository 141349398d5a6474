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
// own fill does between two such placements.
namespace VerticalGradientFill
{
    // A rounded rectangle, antialiased as the framework fills one. Its rows
    // along the corners go through the framework's gradient fill: a solid
    // colour blends a run of partly covered pixels with a slightly different
    // rounding. Between the corners its sides are straight and upright, each
    // row has at most one partly covered pixel at either end, and the rows
    // go in solid runs.
    void fillRoundedRectangle (juce::Graphics&, juce::Rectangle<float> area, float cornerSize,
                               juce::Colour top, juce::Colour bottom);

    // Whole pixels, all rows in solid runs, within the current clip.
    void fillRectangle (juce::Graphics&, juce::Rectangle<int> area, juce::Colour top, juce::Colour bottom);
}
