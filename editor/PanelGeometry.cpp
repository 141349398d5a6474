/*
 * Lays out the control panel from its size alone. layoutFor cuts a working rectangle apart step by
 * step, so each cut's proportion applies to what the earlier cuts left. The knob rows are then
 * split into equal cells, and the two helpers place the knob squares and value labels inside the
 * cells. Fixed lengths are multiplied by scaleFor's factor.
 */
#include "editor/PanelGeometry.h"

#include <algorithm>
#include <cmath>

namespace PanelGeometry
{
    namespace
    {
        // Cuts equal cells off the left of a row with a gap between each two.
        // Every cell, the last one included, is cut at the computed width, so
        // the last can come out a rounding error short of the row's end.
        template <size_t count>
        std::array<juce::Rectangle<float>, count> cutCells (juce::Rectangle<float> row, float cellWidth, float gap)
        {
            std::array<juce::Rectangle<float>, count> cells;

            for (size_t i = 0; i < count; ++i)
            {
                // A gap goes only between cells, so count cells and count - 1 gaps fill the row
                // when cellWidth is (row - gaps) / count.
                if (i > 0)
                    row.removeFromLeft (gap);

                cells[i] = row.removeFromLeft (cellWidth);
            }

            return cells;
        }
    }

    float scaleFor (float width, float height)
    {
        // The tighter of the two axes wins. A panel of 2200 x 760 still gives 1, and 550 x 380
        // gives 0.5, which is raised to 0.72.
        return juce::jlimit (0.72f, 1.12f, std::min (height / 760.0f, width / 1100.0f));
    }

    juce::Rectangle<float> knobBoundsInCell (juce::Rectangle<float> cell, bool compact)
    {
        const auto sideInset = compact ? 0.14f : 0.11f;
        const auto topCut = (compact ? 0.16f : 0.11f) * cell.getHeight();
        const auto bottomCut = (compact ? 0.16f : 0.17f) * cell.getHeight();

        auto r = cell.reduced (sideInset * cell.getWidth(), 0.0f);
        r.removeFromTop (topCut);
        // For example, a full 200 x 300 cell loses 22 from each side, leaving 156 wide. It loses
        // 33 from the top and 51 from the bottom, leaving 216 high.
        r.removeFromBottom (bottomCut);

        // This takes the largest square that fits, centred in what remains. In the example, that
        // is a 156 square placed 30 below the trimmed top.
        const auto side = std::min (r.getWidth(), r.getHeight());
        return { r.getX() + r.getWidth() * 0.5f - side * 0.5f,
                 r.getY() + r.getHeight() * 0.5f - side * 0.5f,
                 side, side };
    }

    ValueLabelPlacement valueLabelPlacement (juce::Rectangle<float> cell, bool compact, float scale)
    {
        const auto knob = knobBoundsInCell (cell, compact);

        // roundf: an exact half goes away from zero here, unlike the knobs'
        // toNearestInt.
        const auto height = (int) std::roundf ((compact ? 22.0f : 24.0f) * scale);
        // The label is placed from the knob's square rather than the cell, so it follows the knob
        // as the cell's proportions change.
        const auto y = (int) std::roundf (knob.getBottom() + (compact ? 2.0f : 4.0f) * scale);
        const auto x = (int) std::roundf (cell.getX());
        const auto width = (int) std::roundf (cell.getWidth());

        return { { x, y, width, height }, (compact ? 16.5f : 18.0f) * scale };
    }

    Layout layoutFor (float width, float height)
    {
        const auto s = scaleFor (width, height);
        Layout layout;

        auto area = juce::Rectangle<float> (0.0f, 0.0f, width, height).reduced (0.028f * width, 0.03f * height);
        // The header is cut before the meter column, so the column starts under the header rather
        // than beside it.
        layout.headerArea = area.removeFromTop (0.11f * area.getHeight());

        // The meter column runs from the header down to the bottom, beside
        // both knob rows and the mode strip.
        auto meterColumn = area.removeFromRight (juce::jlimit (90.0f * s, 124.0f * s, 0.103f * area.getWidth()));
        // This gap is a fraction of the whole panel width, unlike the column, which is a fraction
        // of what remained.
        area.removeFromRight (0.012f * width);

        // The upper row takes 51 % of the height below the header, the lower row takes 60 % of
        // what the gap leaves, and the mode strip takes the rest.
        const auto upperRowArea = area.removeFromTop (0.51f * area.getHeight());
        area.removeFromTop (0.012f * height);
        layout.lowerRowArea = area.removeFromTop (0.6f * area.getHeight());
        area.removeFromTop (0.01f * height);
        layout.modeStripArea = area;

        {
            const auto inner = upperRowArea.reduced (0.036f * upperRowArea.getWidth(), 0.04f * upperRowArea.getHeight());
            const auto gap = std::max (0.014f * inner.getWidth(), 8.0f * s);
            // There are four gaps between five cells. Each gap is at least 8 s, so in a narrow row
            // the cells, not the gaps, lose room.
            layout.upperKnobCells = cutCells<5> (inner, (inner.getWidth() - 4.0f * gap) / 5.0f, gap);
        }

        {
            const auto& row = layout.lowerRowArea;
            const auto inner = row.reduced (0.032f * row.getWidth(), 0.08f * row.getHeight());
            const auto gap = std::max (0.026f * inner.getWidth(), 10.0f * s);
            layout.lowerKnobCells = cutCells<4> (inner, (inner.getWidth() - 3.0f * gap) * 0.25f, gap);
        }

        for (size_t i = 0; i < 5; ++i)
            layout.knobBounds[i] = knobBoundsInCell (layout.upperKnobCells[i], false).toNearestInt();

        for (size_t i = 0; i < 4; ++i)
            layout.knobBounds[5 + i] = knobBoundsInCell (layout.lowerKnobCells[i], true).toNearestInt();

        {
            const auto& upperFirst = layout.upperKnobCells.front();
            const auto& lowerFirst = layout.lowerKnobCells.front();
            const auto left = std::min (lowerFirst.getX(), upperFirst.getX()) - 16.0f * s;
            // Both backdrops span the same width, from 16 s left of the leftmost first cell to 16
            // s right of the rightmost last cell.
            const auto right = std::max (layout.lowerKnobCells.back().getRight(), layout.upperKnobCells.back().getRight()) + 16.0f * s;

            // Each backdrop starts a little above its cells and reaches a
            // little further below them: 5.5 s under the upper row, 10 s under
            // the lower one.
            layout.panelAreas[0] = { left, upperFirst.getY() - 10.0f * s, right - left, upperFirst.getHeight() + 10.0f * s * 1.55f };
            layout.panelAreas[1] = { left, lowerFirst.getY() - 8.0f * s, right - left, lowerFirst.getHeight() + 8.0f * s * 2.25f };
        }

        {
            auto strip = layout.modeStripArea.reduced (0.05f * layout.modeStripArea.getWidth(), 0.28f * layout.modeStripArea.getHeight());
            const auto gap = std::max (0.015f * strip.getWidth(), 8.0f * s);
            const auto buttonWidth = (strip.getWidth() - 2.0f * gap) / 3.0f;

            layout.modeButtonBounds[0] = strip.removeFromLeft (buttonWidth).toNearestInt();
            strip.removeFromLeft (gap);
            layout.modeButtonBounds[1] = strip.removeFromLeft (buttonWidth).toNearestInt();
            strip.removeFromLeft (gap);
            // MODERN takes whatever is left, so it may differ by a pixel.
            layout.modeButtonBounds[2] = strip.toNearestInt();
        }

        layout.panelAreas[2] = layout.modeStripArea.reduced (0.0f, 2.0f);

        {
            auto meters = meterColumn.reduced (0.12f * meterColumn.getWidth(), 0.11f * meterColumn.getHeight());
            const auto gap = std::max (0.16f * meters.getWidth(), 6.0f * s);
            const auto meterWidth = (meters.getWidth() - gap) * 0.5f;

            layout.meterAreas[0] = meters.removeFromLeft (meterWidth);
            meters.removeFromLeft (gap);
            layout.meterAreas[1] = meters.removeFromLeft (meterWidth);
        }

        // The clip box sits 38 s above the column's bottom and is 16 s tall, inset by 8 % of the
        // column width on each side.
        layout.clipArea = { meterColumn.getX() + 0.08f * meterColumn.getWidth(), meterColumn.getBottom() - 38.0f * s,
                            0.84f * meterColumn.getWidth(), 16.0f * s };

        {
            const auto& header = layout.headerArea;
            const auto side = juce::roundToInt (54.0f * s);
            // With a side of 54 s, the button's right edge falls about 16 s inside the header's
            // right edge.
            layout.powerButtonBounds = { juce::roundToInt (header.getRight() - 70.0f * s),
                                         juce::roundToInt (header.getY() + 0.02f * header.getHeight()),
                                         side, side };
        }

        return layout;
    }
}
