/*
 * Checks what KnobGeometry::knobIn returns for an area and a position from 0 to 1. The body is a
 * centred square; the shadow is moved down by 5 % of the body's width; the inner disc is inset by
 * 12 % of it. The value angle runs linearly from 1.2π at position 0 to 2.8π at position 1.
 */
#include "editor/KnobGeometry.h"

#include <gtest/gtest.h>

namespace
{
    // Compares rectangles field by field within a ten-thousandth, since the insets are float
    // products.
    void expectNear (juce::Rectangle<float> actual, juce::Rectangle<float> expected, const char* what)
    {
        SCOPED_TRACE (what);
        EXPECT_NEAR (actual.getX(), expected.getX(), 0.0001f);
        EXPECT_NEAR (actual.getY(), expected.getY(), 0.0001f);
        EXPECT_NEAR (actual.getWidth(), expected.getWidth(), 0.0001f);
        EXPECT_NEAR (actual.getHeight(), expected.getHeight(), 0.0001f);
    }
}

TEST (KnobGeometry, TheBodyIsTheCentredSquareInsetByAShareOfTheAreasWidth)
{
    constexpr auto pi = juce::MathConstants<float>::pi;

    // A wide area keeps the inset at 8 % of its width, 16 pixels, so the body
    // is 100 - 2 x 16 = 68 across; a square one insets by 8 % of its side.
    const struct { juce::Rectangle<int> area; float position; juce::Rectangle<float> body; float valueAngle; } cases[] {
        { { 0, 0, 200, 100 }, 0.0f, { 66.0f, 16.0f, 68.0f, 68.0f }, 1.2f * pi },
        { { 10, 20, 100, 100 }, 1.0f, { 18.0f, 28.0f, 84.0f, 84.0f }, 2.8f * pi },
        { { 10, 20, 100, 100 }, 0.5f, { 18.0f, 28.0f, 84.0f, 84.0f }, 2.0f * pi },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.area.toString());
        const auto knob = KnobGeometry::knobIn (c.area, c.position);

        expectNear (knob.body, c.body, "body");
        expectNear (knob.shadow, c.body.translated (0.0f, 0.05f * c.body.getWidth()), "shadow");
        expectNear (knob.innerDisc, c.body.reduced (0.12f * c.body.getWidth()), "inner disc");
        EXPECT_FLOAT_EQ (knob.valueAngle, c.valueAngle);
    }
}
