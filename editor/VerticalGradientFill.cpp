#include "editor/VerticalGradientFill.h"

#include "editor/CoveredPixels.h"
#include "editor/ScopedClipToArea.h"

#include <array>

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

    // The pixels a shape covers completely go in solid runs; those along its
    // outline go through the framework's own gradient fill.
    void fillShape (juce::Graphics& g, const juce::Path& shape, const juce::RectangleList<int>& interior,
                    juce::Rectangle<float> area, juce::Colour top, juce::Colour bottom)
    {
        {
            const ScopedClipToArea alongTheOutline (g, area);
            CoveredPixels::excludeFromClip (g, interior);
            g.setGradientFill (juce::ColourGradient (top, 0.0f, area.getY(), bottom, 0.0f, area.getBottom(), false));
            g.fillPath (shape);
        }

        juce::Graphics::ScopedSaveState insideTheOutline (g);

        if (g.reduceClipRegion (interior))
            fillRowRuns (g, interior.getBounds().getIntersection (g.getClipBounds()),
                         RowColours (top, area.getY(), bottom, area.getBottom()));
    }

    bool isVisible (juce::Graphics& g, juce::Rectangle<float> area)
    {
        return ! area.isEmpty() && g.clipRegionIntersects (area.getSmallestIntegerContainer());
    }
}

namespace VerticalGradientFill
{
    void fillRoundedRectangle (juce::Graphics& g, juce::Rectangle<float> area, float cornerSize,
                               juce::Colour top, juce::Colour bottom)
    {
        if (! isVisible (g, area))
            return;

        juce::Path shape;
        shape.addRoundedRectangle (area, cornerSize);
        fillShape (g, shape, CoveredPixels::ofRoundedRectangle (area, cornerSize), area, top, bottom);
    }

    void fillEllipse (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour top, juce::Colour bottom)
    {
        if (! isVisible (g, area))
            return;

        juce::Path shape;
        shape.addEllipse (area);
        fillShape (g, shape, CoveredPixels::ofEllipse (area), area, top, bottom);
    }

    void fillRectangle (juce::Graphics& g, juce::Rectangle<int> area, juce::Colour top, juce::Colour bottom)
    {
        const auto rows = area.getIntersection (g.getClipBounds());

        if (! rows.isEmpty())
            fillRowRuns (g, rows, RowColours (top, (float) area.getY(), bottom, (float) area.getBottom()));
    }
}
