#pragma once

#include <juce_graphics/juce_graphics.h>

// The rounded, outlined pill behind every text button of the menu bar and of
// its dialogs, filled according to the button's state. Drawn half a pixel in
// from the edges so that the 1-pixel outline lies on whole pixels.
namespace TextPill
{
    juce::Rectangle<float> getBounds (float width, float height);
    juce::Colour getFillColour (bool highlighted, bool down);
    void draw (juce::Graphics& g, float width, float height, bool highlighted, bool down);

    inline constexpr float cornerSize = 5.0f;
    inline const juce::Colour outlineColour { 0xff384452 };
}
