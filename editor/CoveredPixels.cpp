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

        // The rectangle inscribed at 45 degrees, about 64 % of the ellipse.
        // More rectangles would leave out more pixels, but clipping a fill to
        // a more ragged region costs the renderer more than those pixels.
        const auto sqrt2 = juce::MathConstants<float>::sqrt2;
        covered.add (wholePixelsInside (juce::Rectangle<float> (sqrt2 * radiusX, sqrt2 * radiusY).withCentre (area.getCentre())));
        return covered;
    }

    void excludeFromClip (juce::Graphics& g, const juce::RectangleList<int>& pixels)
    {
        for (const auto& rectangle : pixels)
            g.excludeClipRegion (rectangle);
    }
}
