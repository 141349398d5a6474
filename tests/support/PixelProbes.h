/*
 * Reads pixels back from a rendered juce::Image and counts or locates those passing a colour test,
 * with each area clipped to the image first. isCloseTo compares red, green and blue separately and
 * ignores alpha, and over gives the colour expected where translucent paint lands on a background.
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>

// Reading rendered pixels back.
namespace PixelProbes
{
    inline bool isCloseTo (juce::Colour actual, juce::Colour expected, int tolerance)
    {
        // With a tolerance of 2, a red of 100 matches an expected 102 but not 103.
        return std::abs (actual.getRed() - expected.getRed()) <= tolerance
            && std::abs (actual.getGreen() - expected.getGreen()) <= tolerance
            && std::abs (actual.getBlue() - expected.getBlue()) <= tolerance;
    }

    // A translucent colour painted over an opaque one.
    inline juce::Colour over (juce::Colour background, juce::Colour paint)
    {
        return background.overlaidWith (paint);
    }

    inline int countPixels (const juce::Image& image, juce::Rectangle<int> area,
                            const std::function<bool (juce::Colour)>& matches)
    {
        int count = 0;
        // Clipping means an area lying wholly outside the image counts nothing.
        area = area.getIntersection (image.getBounds());

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (matches (image.getPixelAt (x, y)))
                    ++count;

        return count;
    }

    inline int countDifferingPixels (const juce::Image& a, const juce::Image& b)
    {
        // Images of different sizes report every pixel of a as differing, so the result is never
        // zero for them.
        if (a.getBounds() != b.getBounds())
            return a.getWidth() * a.getHeight();

        int count = 0;

        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                    ++count;

        return count;
    }

    // The first and last rows of the area holding a matching pixel.
    inline std::optional<juce::Range<int>> rowsWith (const juce::Image& image, juce::Rectangle<int> area,
                                                     const std::function<bool (juce::Colour)>& matches)
    {
        std::optional<juce::Range<int>> rows;
        area = area.getIntersection (image.getBounds());

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (matches (image.getPixelAt (x, y)))
                {
                    // Matches on rows 3 and 7 give a range from 3 to 7, so its end is the last
                    // matching row itself, not one past it.
                    rows = rows.has_value() ? rows->getUnionWith (y) : juce::Range<int> (y, y);
                    break;
                }

        // Empty when no pixel in the area matches.
        return rows;
    }
}

namespace juce
{
    // Lets failing checks print colours readably.
    inline void PrintTo (const Colour& colour, std::ostream* stream)
    {
        *stream << "0x" << colour.toDisplayString (true);
    }
}
