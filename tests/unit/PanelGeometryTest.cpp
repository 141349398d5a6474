/*
 * Checks PanelGeometry, which turns the panel's size into a scale factor and into the float areas
 * and whole-pixel bounds of the controls. The expected figures come from a reference layout at the
 * opening size of 1256 × 710 and from the smallest size. scaleFor's result is passed on to
 * valueLabelPlacement, so both must be computed from the same panel size.
 */
#include "editor/PanelGeometry.h"

#include <gtest/gtest.h>

namespace
{
    using Box = juce::Rectangle<float>;
    using Pixels = juce::Rectangle<int>;

    // The reference figures are given to three decimals.
    void expectNear (Box actual, Box expected, const char* what)
    {
        SCOPED_TRACE (what);
        EXPECT_NEAR (actual.getX(), expected.getX(), 0.001f);
        EXPECT_NEAR (actual.getY(), expected.getY(), 0.001f);
        EXPECT_NEAR (actual.getWidth(), expected.getWidth(), 0.001f);
        EXPECT_NEAR (actual.getHeight(), expected.getHeight(), 0.001f);
    }
}

TEST (PanelGeometry, TheScaleFactorFollowsTheTighterSideWithinItsLimits)
{
    // The scale is the smaller of width / 1100 and height / 760, held within 0.72..1.12. For
    // example, 1256 × 710 gives min(1.142, 0.934) = 710 / 760, while 2000 × 1500 gives 1.818,
    // which is cut to 1.12.
    const struct { float width, height, scale; } cases[] {
        { 1100.0f, 760.0f, 1.0f },
        { 1256.0f, 710.0f, 710.0f / 760.0f },   // height-bound
        { 1000.0f, 900.0f, 1000.0f / 1100.0f }, // width-bound
        { 2000.0f, 1500.0f, 1.12f },            // held at the top
        { 500.0f, 283.0f, 0.72f },              // the smallest panel, held at the bottom
    };

    for (const auto& c : cases)
        EXPECT_FLOAT_EQ (PanelGeometry::scaleFor (c.width, c.height), c.scale) << c.width << " x " << c.height;
}

TEST (PanelGeometry, TheOpeningPanelHasItsAreasWhereTheReferenceLayoutPutsThem)
{
    const auto layout = PanelGeometry::layoutFor (1256.0f, 710.0f);

    // The header spans the width less two equal margins: 1256 − 2 × 35.168 = 1185.664.
    expectNear (layout.headerArea, { 35.168f, 21.300f, 1185.664f, 73.414f }, "header");
    expectNear (layout.lowerRowArea, { 35.168f, 406.167f, 1054.750f, 169.520f }, "lower row");
    expectNear (layout.modeStripArea, { 35.168f, 582.787f, 1054.750f, 105.913f }, "mode strip: as wide as the knob rows");

    // The upper cells repeat every 198.502, leaving a 13.703 gap between cells that are 184.799
    // wide. The lower cells repeat every 253.229.
    const float upperX[] { 73.139f, 271.641f, 470.143f, 668.646f, 867.148f };
    for (size_t i = 0; i < 5; ++i)
        expectNear (layout.upperKnobCells[i], { upperX[i], 106.831f, 184.799f, 278.698f }, "upper cell");

    const float lowerX[] { 68.920f, 322.149f, 575.377f, 828.606f };
    for (size_t i = 0; i < 4; ++i)
        expectNear (layout.lowerKnobCells[i], { lowerX[i], 419.728f, 227.560f, 142.397f }, "lower cell");

    expectNear (layout.panelAreas[0], { 53.973f, 97.489f, 1017.141f, 293.178f }, "backdrop of the upper row");
    expectNear (layout.panelAreas[1], { 53.973f, 412.255f, 1017.141f, 159.213f }, "backdrop of the lower row");
    // The mode strip's backdrop is the strip inset by 2 at the top and at the bottom.
    expectNear (layout.panelAreas[2], { 35.168f, 584.787f, 1054.750f, 101.913f }, "backdrop of the mode strip");

    // The meter column is held to 124 s here, not 0.103 of the width.
    expectNear (layout.meterAreas[0], { 1118.891f, 160.052f, 36.977f, 463.309f }, "IN meter");
    expectNear (layout.meterAreas[1], { 1169.954f, 160.052f, 36.977f, 463.309f }, "OUT meter");
    expectNear (layout.clipArea, { 1114.257f, 653.200f, 97.307f, 14.947f }, "clip box");
}

TEST (PanelGeometry, TheOpeningPanelPlacesItsControlsOnWholePixels)
{
    const auto layout = PanelGeometry::layoutFor (1256.0f, 710.0f);

    // Each knob is square and centred on its cell to within a pixel. For example, cell 0 centres
    // at 73.139 + 92.400 = 165.54 and knob 0 at 93 + 72 = 165.
    const Pixels knobs[] { { 93, 166, 144, 144 }, { 292, 166, 144, 144 }, { 490, 166, 144, 144 },
                           { 689, 166, 144, 144 }, { 887, 166, 144, 144 },
                           { 134, 443, 97, 97 }, { 388, 443, 97, 97 }, { 641, 443, 97, 97 }, { 894, 443, 97, 97 } };
    for (size_t i = 0; i < 9; ++i)
        EXPECT_EQ (layout.knobBounds[i], knobs[i]) << "knob " << i;

    // The mode buttons step by 321 pixels, leaving 14 between each 307-wide button.
    EXPECT_EQ (layout.modeButtonBounds[0], Pixels (88, 612, 307, 47));
    EXPECT_EQ (layout.modeButtonBounds[1], Pixels (409, 612, 307, 47));
    EXPECT_EQ (layout.modeButtonBounds[2], Pixels (730, 612, 307, 47));
    EXPECT_EQ (layout.powerButtonBounds, Pixels (1155, 23, 50, 50));

    const auto s = PanelGeometry::scaleFor (1256.0f, 710.0f);
    // Labels take their cell's x and width rounded to the nearest pixel: 271.641 becomes 272 and
    // 184.799 becomes 185.
    const int upperLabelX[] { 73, 272, 470, 669, 867 };
    for (size_t i = 0; i < 5; ++i)
    {
        const auto label = PanelGeometry::valueLabelPlacement (layout.upperKnobCells[i], false, s);
        EXPECT_EQ (label.bounds, Pixels (upperLabelX[i], 314, 185, 22)) << "upper label " << i;
        // Upper labels use text 18 s high: 18 × 0.934 = 16.816.
        EXPECT_NEAR (label.fontHeight, 16.816f, 0.001f);
    }

    const int lowerLabelX[] { 69, 322, 575, 829 };
    for (size_t i = 0; i < 4; ++i)
    {
        const auto label = PanelGeometry::valueLabelPlacement (layout.lowerKnobCells[i], true, s);
        EXPECT_EQ (label.bounds, Pixels (lowerLabelX[i], 541, 228, 21)) << "lower label " << i;
        // Lower labels use text 16.5 s high: 16.5 × 0.934 = 15.414.
        EXPECT_NEAR (label.fontHeight, 15.414f, 0.001f);
    }
}

TEST (PanelGeometry, TheSmallestPanelKeepsEveryControlInPlace)
{
    // The editor's smallest size, 500 x 311, less a 28-pixel menu bar.
    const auto layout = PanelGeometry::layoutFor (500.0f, 283.0f);
    // Here scaleFor returns its floor of 0.72, which is above both 500 / 1100 and 283 / 760.
    const auto s = PanelGeometry::scaleFor (500.0f, 283.0f);

    const int upperX[] { 36, 112, 187, 263, 339 };
    for (size_t i = 0; i < 5; ++i)
    {
        EXPECT_EQ (layout.knobBounds[i], Pixels (upperX[i], 68, 54, 54)) << "upper knob " << i;
        EXPECT_NEAR (layout.upperKnobCells[i].getHeight(), 111.087f, 0.001f);

        const auto label = PanelGeometry::valueLabelPlacement (layout.upperKnobCells[i], false, s);
        // Upper labels start 3 pixels below their knob's bottom edge at 68 + 54 = 122. Lower
        // labels start 1 pixel below theirs at 176 + 39 = 215.
        EXPECT_EQ (label.bounds.getY(), 125);
        EXPECT_EQ (label.bounds.getHeight(), 17);
    }

    const int lowerX[] { 51, 147, 243, 340 };
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ (layout.knobBounds[5 + i], Pixels (lowerX[i], 176, 39, 39)) << "lower knob " << i;
        EXPECT_NEAR (layout.lowerKnobCells[i].getHeight(), 56.758f, 0.001f);

        const auto label = PanelGeometry::valueLabelPlacement (layout.lowerKnobCells[i], true, s);
        EXPECT_EQ (label.bounds.getY(), 216);
        EXPECT_EQ (label.bounds.getHeight(), 16);
    }

    EXPECT_EQ (layout.modeButtonBounds[0], Pixels (34, 244, 117, 19));
    EXPECT_EQ (layout.modeButtonBounds[1], Pixels (156, 244, 117, 19));
    EXPECT_EQ (layout.modeButtonBounds[2], Pixels (279, 244, 117, 19));
    // The power button ends at 436 + 39 = 475, which is 25 pixels from the panel's right edge.
    EXPECT_EQ (layout.powerButtonBounds, Pixels (436, 9, 39, 39));
}
