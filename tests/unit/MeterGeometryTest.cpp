/*
 * Checks MeterGeometry's pure calculations: which segments a level lights, where each segment sits
 * inside a meter's inner area, and how large the clip light is inside its box. Both position tests
 * use the opening panel's scale s = 710 / 760 and its areas, so every expected figure can be
 * traced by hand.
 */
#include "editor/MeterGeometry.h"

#include <gtest/gtest.h>

TEST (MeterGeometry, EachSegmentLightsFromItsOwnThreshold)
{
    for (int segment = 0; segment < MeterGeometry::segmentCount; ++segment)
    {
        // Segment k lights from (k + 1) / 12 − 0.06, so segment 0 lights from about 0.0233 and
        // segment 11 from 0.94. The next float below the threshold must leave the segment dark,
        // which pins the comparison as "at or above".
        const auto threshold = (float) (segment + 1) / 12.0f - 0.06f;
        EXPECT_TRUE (MeterGeometry::isSegmentLit (segment, threshold)) << "segment " << segment;
        EXPECT_FALSE (MeterGeometry::isSegmentLit (segment, std::nextafter (threshold, 0.0f))) << "segment " << segment;
    }
}

TEST (MeterGeometry, ALevelLightsEverySegmentBelowItsTopLitOne)
{
    // 0.44 is exactly segment 5's threshold, so six segments light. 0.6067 is just above segment
    // 7's 0.60667, so eight light. Negative levels light none, and levels above 1 stop at twelve.
    const struct { float level; int litSegments; } cases[] {
        { 0.0f, 0 }, { 0.0233f, 0 }, { 0.0234f, 1 }, { 0.44f, 6 }, { 0.5f, 6 }, { 0.6067f, 8 },
        { 0.94f, 12 }, { 1.0f, 12 }, { 2.0f, 12 }, { -1.0f, 0 },
    };

    for (const auto& c : cases)
        for (int segment = 0; segment < MeterGeometry::segmentCount; ++segment)
            EXPECT_EQ (MeterGeometry::isSegmentLit (segment, c.level), segment < c.litSegments)
                << "level " << c.level << ", segment " << segment;
}

TEST (MeterGeometry, SegmentsStackFromTheBottomWithEqualGaps)
{
    // The IN meter of the opening panel: its inner area and scale.
    const auto s = 710.0f / 760.0f;
    const juce::Rectangle<float> inner (1128.544f, 182.474f, 17.671f, 437.151f);

    const auto bottom = MeterGeometry::segmentBounds (inner, 0, s);
    const auto top = MeterGeometry::segmentBounds (inner, 11, s);

    EXPECT_NEAR (bottom.getX(), 1128.544f, 0.001f);
    EXPECT_NEAR (bottom.getWidth(), 17.671f, 0.001f);
    // Twelve segments and eleven gaps of 2.2 s fill the inner height exactly: (437.151 − 11 ×
    // 2.055) / 12 = 34.545.
    EXPECT_NEAR (bottom.getHeight(), 34.545f, 0.001f);
    EXPECT_NEAR (bottom.getY(), 585.079f, 0.002f);
    EXPECT_NEAR (bottom.getBottom(), inner.getBottom(), 0.001f);
    EXPECT_NEAR (top.getY(), 182.474f, 0.002f);

    for (int segment = 1; segment < MeterGeometry::segmentCount; ++segment)
        EXPECT_NEAR (MeterGeometry::segmentBounds (inner, segment - 1, s).getY()
                         - MeterGeometry::segmentBounds (inner, segment, s).getBottom(),
                     2.2f * s, 0.001f);
}

TEST (MeterGeometry, TheClipLightGrowsWithTheLevelAndStaysInsideItsBox)
{
    const auto s = 710.0f / 760.0f;
    const juce::Rectangle<float> clipArea (1114.257f, 653.2f, 97.307f, 14.947f);

    const struct { float level, width; } cases[] {
        { -1.0f, 0.0f }, { 0.0f, 0.0f }, { 0.5f, 42.114f }, { 1.0f, 84.228f }, { 2.0f, 84.228f },
    };

    for (const auto& c : cases)
    {
        const auto light = MeterGeometry::clipLightBounds (clipArea, c.level, s);
        // The light is inset by 7 s ≈ 6.540 across and 4 s ≈ 3.737 down. That leaves 97.307 − 2 ×
        // 6.540 = 84.228 wide and 14.947 − 2 × 3.737 = 7.474 high. The width scales with the level
        // clamped to 0..1, so 0.5 gives half of 84.228.
        EXPECT_NEAR (light.getX(), 1120.797f, 0.001f) << c.level;
        EXPECT_NEAR (light.getY(), 656.937f, 0.001f) << c.level;
        EXPECT_NEAR (light.getWidth(), c.width, 0.002f) << c.level;
        EXPECT_NEAR (light.getHeight(), 7.474f, 0.001f) << c.level;
    }
}
