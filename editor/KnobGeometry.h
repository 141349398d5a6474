#pragma once

#include <juce_graphics/juce_graphics.h>

// Where a knob's parts sit in its slider area, and where its value arc ends.
// Angles run clockwise from straight up, as the framework's arcs and
// rotations count them.
namespace KnobGeometry
{
    struct Knob
    {
        // The body's square, its shadow's (the same, lowered by a tenth of
        // its radius) and the inner disc's, centred in the body.
        juce::Rectangle<float> body, shadow, innerDisc;
        // The end of the value arc, where the pointer points.
        float valueAngle;
    };

    // The sweep runs 288 degrees from the lower left (1.2 pi) over the top to
    // the lower right (2.8 pi).
    inline constexpr float sweepStart = 1.2f * juce::MathConstants<float>::pi;
    inline constexpr float sweepEnd = 2.8f * juce::MathConstants<float>::pi;

    // The body is the largest square centred in the area, inset on every side
    // by 8 % of the area's width (not of the square's side).
    Knob knobIn (juce::Rectangle<int> sliderArea, float sliderPosProportional);
}
