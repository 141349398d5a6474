#include "editor/CoveredPixels.h"

#include <cmath>

namespace
{
    juce::Rectangle<int> wholePixelsInside (juce::Rectangle<float> area)
    {
        return juce::Rectangle<int>::leftTopRightBottom ((int) std::ceil (area.getX()), (int) std::ceil (area.getY()),
                                                         (int) std::floor (area.getRight()), (int) std::floor (area.getBottom()));
    }
}

namespace CoveredPixels
{
    juce::RectangleList<int> ofRoundedRectangle (juce::Rectangle<float> area, float cornerSize)
    {
        // Between the corners, across the full height and across the full width.
        juce::RectangleList<int> covered;
        covered.add (wholePixelsInside (area.reduced (cornerSize, 0.0f)));
        covered.add (wholePixelsInside (area.reduced (0.0f, cornerSize)));
        return covered;
    }

    juce::RectangleList<int> ofEllipse (juce::Rectangle<float> area)
    {
        constexpr auto clearance = 1.5f;
        const auto radiusX = area.getWidth() * 0.5f - clearance;
        const auto radiusY = area.getHeight() * 0.5f - clearance;

        juce::RectangleList<int> covered;

        if (radiusX <= 0.0f || radiusY <= 0.0f)
            return covered;

        // Corners on the shrunk ellipse at 22.5, 45 and 67.5 degrees: three
        // overlapping rectangles cover about 85 % of it.
        for (const auto angle : { 0.125f, 0.25f, 0.375f })
        {
            const auto halfWidth = radiusX * std::cos (angle * juce::MathConstants<float>::pi);
            const auto halfHeight = radiusY * std::sin (angle * juce::MathConstants<float>::pi);
            covered.add (wholePixelsInside (juce::Rectangle<float> (2.0f * halfWidth, 2.0f * halfHeight)
                                                .withCentre (area.getCentre())));
        }

        return covered;
    }

    void excludeFromClip (juce::Graphics& g, const juce::RectangleList<int>& pixels)
    {
        for (const auto& rectangle : pixels)
            g.excludeClipRegion (rectangle);
    }
}
