/*
 * Places a knob's body, shadow and inner disc as squares within a slider area, and maps the slider
 * position onto the sweep angle.
 */
#include "editor/KnobGeometry.h"

#include <algorithm>

namespace KnobGeometry
{
    Knob knobIn (juce::Rectangle<int> sliderArea, float sliderPosProportional)
    {
        const auto width = (float) sliderArea.getWidth();
        const auto height = (float) sliderArea.getHeight();
        const auto side = std::min (width, height);
        const auto inset = 0.08f * width;
        const auto diameter = std::max (0.0f, side - 2.0f * inset);
        const auto left = (float) sliderArea.getX() + (width - side) / 2.0f + inset;
        const auto top = (float) sliderArea.getY() + (height - side) / 2.0f + inset;

        const juce::Rectangle<float> body (left, top, diameter, diameter);
        // For example, a 100 x 80 area gives side 80, inset 8 and diameter 64. The inner disc is
        // then 48.64 across at an offset of 7.68, which centres it.
        const auto innerDiameter = std::max (0.0f, diameter - 0.24f * diameter);

        return { body, body.translated (0.0f, 0.05f * diameter),
                 { left + 0.12f * diameter, top + 0.12f * diameter, innerDiameter, innerDiameter },
                 sweepStart + sliderPosProportional * 1.6f * juce::MathConstants<float>::pi };
    }
}
