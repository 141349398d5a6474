#include "editor/VerticalGradientFill.h"

#include <array>
#include <cmath>

namespace
{
    // The shade of each pixel row, as the software renderer's linear gradient
    // fill works it out for a vertical gradient: a table of shades from the
    // framework, three entries per pixel of the gradient's length (at most
    // 256 for two colours), and a row's entry found by stepping in 12-bit
    // fixed point.
    class RowColours
    {
    public:
        RowColours (juce::Colour top, float topY, juce::Colour bottom, float bottomY)
        {
            // Pixel centres lie half a pixel in, so the renderer moves the
            // gradient's ends half a pixel out.
            const juce::Point<float> start (0.0f, topY - 0.5f), end (0.0f, bottomY - 0.5f);
            const juce::ColourGradient gradient (top, start, bottom, end, false);

            numEntries = juce::jlimit (1, (int) table.size(), 3 * (int) start.getDistanceFrom (end));
            gradient.createLookupTable (table.data(), numEntries);

            const auto lastEntry = (juce::int64) (numEntries - 1);
            rowStep = juce::roundToInt ((double) (lastEntry << fixedPointBits) / (double) (end.y - start.y));
            firstRowOffset = juce::roundToInt (start.y * (float) rowStep);
        }

        juce::PixelARGB at (int row) const
        {
            return table[(size_t) juce::jlimit (0, numEntries - 1, (row * rowStep - firstRowOffset) >> fixedPointBits)];
        }

    private:
        static constexpr int fixedPointBits = 12;

        std::array<juce::PixelARGB, 256> table;
        int numEntries = 1;
        int rowStep = 0;
        int firstRowOffset = 0;
    };

    // Fills the rows of an area in runs of one colour each; the clip in force
    // shapes the runs.
    void fillRowRuns (juce::Graphics& g, juce::Rectangle<int> rows, const RowColours& colours)
    {
        for (auto row = rows.getY(); row < rows.getBottom();)
        {
            const auto colour = colours.at (row);
            auto runEnd = row + 1;

            while (runEnd < rows.getBottom() && colours.at (runEnd).getNativeARGB() == colour.getNativeARGB())
                ++runEnd;

            g.setColour (juce::Colour (colour));
            g.fillRect (rows.getX(), row, rows.getWidth(), runEnd - row);
            row = runEnd;
        }
    }

    juce::Rectangle<int> rowsBetween (juce::Rectangle<int> columns, int top, int bottom)
    {
        return columns.withTop (top).withBottom (std::max (top, bottom));
    }
}

namespace VerticalGradientFill
{
    void fillRoundedRectangle (juce::Graphics& g, juce::Rectangle<float> area, float cornerSize,
                               juce::Colour top, juce::Colour bottom)
    {
        const auto covered = area.getSmallestIntegerContainer().getIntersection (g.getClipBounds());

        if (covered.isEmpty() || area.getHeight() <= 0.0f)
            return;

        juce::Path shape;
        shape.addRoundedRectangle (area, cornerSize);

        // The path draws its corners no larger than half the shorter side.
        const auto corner = std::min ({ cornerSize, area.getWidth() * 0.5f, area.getHeight() * 0.5f });
        const auto straightTop = (int) std::ceil (area.getY() + corner);
        const auto straightBottom = std::max (straightTop, (int) std::floor (area.getBottom() - corner));

        const juce::ColourGradient gradient (top, 0.0f, area.getY(), bottom, 0.0f, area.getBottom(), false);

        for (const auto cornerRows : { rowsBetween (covered, covered.getY(), straightTop),
                                       rowsBetween (covered, straightBottom, covered.getBottom()) })
        {
            if (cornerRows.isEmpty())
                continue;

            juce::Graphics::ScopedSaveState cornersOnly (g);

            if (g.reduceClipRegion (cornerRows))
            {
                g.setGradientFill (gradient);
                g.fillPath (shape);
            }
        }

        const auto straightRows = rowsBetween (covered, straightTop, straightBottom).getIntersection (covered);

        if (straightRows.isEmpty())
            return;

        juce::Graphics::ScopedSaveState straightPartOnly (g);

        if (g.reduceClipRegion (straightRows) && g.reduceClipRegion (shape))
            fillRowRuns (g, straightRows, RowColours (top, area.getY(), bottom, area.getBottom()));
    }

    void fillRectangle (juce::Graphics& g, juce::Rectangle<int> area, juce::Colour top, juce::Colour bottom)
    {
        const auto rows = area.getIntersection (g.getClipBounds());

        if (! rows.isEmpty())
            fillRowRuns (g, rows, RowColours (top, (float) area.getY(), bottom, (float) area.getBottom()));
    }
}
