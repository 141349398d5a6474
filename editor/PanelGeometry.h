#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

// Where everything on the control panel goes, worked out from nothing but the
// panel's size. Proportions follow the size itself; fixed lengths (gaps,
// offsets, fonts, the power button) are multiplied by one scale factor. All of
// it is single-precision arithmetic with the framework's rectangle
// operations, whose clamping is part of the rule.
namespace PanelGeometry
{
    // 1 for a panel of 1100 x 760, held between 0.72 and 1.12.
    float scaleFor (float width, float height);

    // The knob's square inside its cell. Compact cells (the lower row) inset
    // more at the sides and cut equally at top and bottom.
    juce::Rectangle<float> knobBoundsInCell (juce::Rectangle<float> cell, bool compact);

    // A value label spans its cell's width right under the knob.
    struct ValueLabelPlacement
    {
        juce::Rectangle<int> bounds;
        float fontHeight;
    };

    ValueLabelPlacement valueLabelPlacement (juce::Rectangle<float> cell, bool compact, float scale);

    struct Layout
    {
        juce::Rectangle<float> headerArea;
        std::array<juce::Rectangle<float>, 5> upperKnobCells;  // tight, body, bite, fizz, air
        juce::Rectangle<float> lowerRowArea;
        std::array<juce::Rectangle<float>, 4> lowerKnobCells;  // width, room, mix, output
        juce::Rectangle<float> modeStripArea;
        std::array<juce::Rectangle<float>, 3> panelAreas;      // behind the upper row, the lower row, the mode strip
        std::array<juce::Rectangle<float>, 2> meterAreas;      // IN, OUT
        juce::Rectangle<float> clipArea;

        // Child components; the value labels follow from the cells through
        // valueLabelPlacement.
        std::array<juce::Rectangle<int>, 9> knobBounds;        // tight .. air, width .. output
        std::array<juce::Rectangle<int>, 3> modeButtonBounds;  // CLEAN, ROCK, MODERN
        juce::Rectangle<int> powerButtonBounds;
    };

    Layout layoutFor (float width, float height);
}
