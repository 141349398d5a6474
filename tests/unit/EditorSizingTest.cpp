/*
 * Checks EditorSizing against a table of displays: for each display's user area it checks the
 * opening bounds, the resize limits, and the menu bar height for the opening height. A further
 * test moves the display away from the origin to show that only its size counts.
 */
#include "editor/EditorSizing.h"

#include <gtest/gtest.h>

namespace
{
    struct DisplayCase
    {
        const char* name;
        juce::Rectangle<int> userArea;
        juce::Rectangle<int> openingBounds;
        EditorSizing::ResizeLimits limits;
        int menuBarHeight;
    };

    // The opening height is three quarters of the user area's height where nothing caps it (1040
    // gives 780, 728 gives 546). The menu bar height is 0.09 of the opening height taken to a
    // whole number: 546 gives 49.14, shown as 49.
    const DisplayCase displayCases[] {
        { "1080-line screen less a task bar", { 1920, 1040 }, { 1256, 780 }, { 500, 311, 1700, 1056 }, 70 },
        // 1050 x 0.09 is 94.5, rounded up.
        { "1440-line screen",                 { 2560, 1400 }, { 1691, 1050 }, { 500, 311, 1700, 1056 }, 95 },
        { "4k screen: opening width capped",  { 3840, 2080 }, { 1700, 1056 }, { 500, 311, 1700, 1056 }, 95 },
        { "small laptop screen",              { 1366, 728 },  { 879, 546 },   { 500, 311, 1366, 848 },  49 },
        { "narrower than the minimum width",  { 480, 800 },   { 480, 298 },   { 480, 298, 480, 298 },   27 },
        { "lower than the minimum height",    { 1920, 300 },  { 483, 300 },   { 500, 311, 1700, 1056 }, 27 },
    };
}

TEST (EditorSizing, EachDisplayGivesItsOpeningSizeResizeLimitsAndMenuBarHeight)
{
    const ProductInfo info;

    for (const auto& c : displayCases)
    {
        SCOPED_TRACE (c.name);
        const auto bounds = EditorSizing::defaultBounds (info, c.userArea);
        EXPECT_EQ (bounds, c.openingBounds);

        const auto limits = EditorSizing::resizeLimits (info, c.userArea);
        EXPECT_EQ (limits.minimumWidth, c.limits.minimumWidth);
        EXPECT_EQ (limits.minimumHeight, c.limits.minimumHeight);
        EXPECT_EQ (limits.maximumWidth, c.limits.maximumWidth);
        EXPECT_EQ (limits.maximumHeight, c.limits.maximumHeight);

        EXPECT_EQ (EditorSizing::menuBarHeight (info, bounds.getHeight()), c.menuBarHeight);
    }
}

TEST (EditorSizing, TheDisplaysPositionDoesNotMatterOnlyItsSize)
{
    const ProductInfo info;
    const juce::Rectangle<int> secondScreen (1920, 0, 1920, 1040);

    EXPECT_EQ (EditorSizing::defaultBounds (info, secondScreen), juce::Rectangle<int> (1256, 780));
}
