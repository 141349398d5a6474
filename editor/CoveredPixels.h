#pragma once

#include <juce_graphics/juce_graphics.h>

// The whole pixels that an antialiased fill of a shape covers completely, as
// the framework draws it: pixels whose paint underneath can never show when
// the fill is opaque, and that take the fill's colour unblended.
namespace CoveredPixels
{
    // Inside the straight sides, clear of the corners and of the partly
    // covered pixels along the edges. A larger corner than the framework
    // draws (it limits corners to half the shorter side) only leaves fewer.
    juce::RectangleList<int> ofRoundedRectangle (juce::Rectangle<float> area, float cornerSize);

    // The rectangle inscribed in the ellipse, kept a pixel and a half clear
    // of its outline, which the framework draws as straight chords that cut
    // inside the curve by up to 0.6 pixels.
    juce::RectangleList<int> ofEllipse (juce::Rectangle<float> area);

    void excludeFromClip (juce::Graphics&, const juce::RectangleList<int>& pixels);
}
