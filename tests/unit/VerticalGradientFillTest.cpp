#include "editor/VerticalGradientFill.h"
#include "tests/support/PixelProbes.h"

#include <gtest/gtest.h>

#include <functional>

// Filling a vertical gradient in runs of solid rows has to give the very
// pixels of the framework's own gradient fill, which the editor used before.

namespace
{
    using Draw = std::function<void (juce::Graphics&)>;

    // Over an opaque grey, so that every partly covered pixel's blend shows.
    juce::Image render (const Draw& draw, juce::Point<int> origin = {})
    {
        juce::Image image (juce::Image::ARGB, 200, 150, true, juce::SoftwareImageType());
        juce::Graphics g (image);
        g.fillAll (juce::Colour (0xff5a6068));
        g.setOrigin (origin);
        draw (g);
        return image;
    }

    juce::ColourGradient downwards (juce::Colour top, juce::Colour bottom, juce::Rectangle<float> area)
    {
        return { top, 0.0f, area.getY(), bottom, 0.0f, area.getBottom(), false };
    }

    struct Shape
    {
        const char* name;
        juce::Rectangle<float> area;
        float cornerSize;
        juce::uint32 top, bottom;
    };

    // A backdrop panel, a selected mode button, a corner larger than half
    // the height, a strip thinner than a pixel, a long ramp from black to
    // white, and a knob's inner discs at the smallest and largest sizes.
    const Shape shapes[] {
        { "panel", { 6.973f, 4.489f, 181.141f, 129.178f }, 16.0f, 0xff14110e, 0xff0d0b0a },
        { "mode button", { 0.5f, 0.5f, 118.0f, 46.0f }, 8.0f, 0xffb67126, 0xff98560e },
        { "short", { 20.25f, 30.6f, 90.2f, 11.3f }, 14.0f, 0xff383838, 0xff202020 },
        { "hairline", { 10.1f, 60.3f, 120.0f, 0.7f }, 2.0f, 0xffff0000, 0xff0000ff },
        { "ramp", { 3.3f, 1.7f, 190.0f, 146.6f }, 18.0f, 0xff000000, 0xffffffff },
        { "small disc", { 40.37f, 50.81f, 27.3f, 27.3f }, 0.0f, 0xff302a23, 0xff0a0a0c },
        { "large disc", { 11.52f, 9.98f, 121.7f, 121.7f }, 0.0f, 0xff302a23, 0xff0a0a0c },
    };

    bool isDisc (const Shape& shape) { return shape.cornerSize == 0.0f; }

    void frameworkFill (juce::Graphics& g, const Shape& shape)
    {
        g.setGradientFill (downwards (juce::Colour (shape.top), juce::Colour (shape.bottom), shape.area));

        if (isDisc (shape))
            g.fillEllipse (shape.area);
        else
            g.fillRoundedRectangle (shape.area, shape.cornerSize);
    }

    void runFill (juce::Graphics& g, const Shape& shape)
    {
        if (isDisc (shape))
            VerticalGradientFill::fillEllipse (g, shape.area, juce::Colour (shape.top), juce::Colour (shape.bottom));
        else
            VerticalGradientFill::fillRoundedRectangle (g, shape.area, shape.cornerSize,
                                                        juce::Colour (shape.top), juce::Colour (shape.bottom));
    }

    int largestChannelDifference (const juce::Image& a, const juce::Image& b)
    {
        int largest = 0;

        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
            {
                const auto p = a.getPixelAt (x, y), q = b.getPixelAt (x, y);
                largest = std::max ({ largest, std::abs (p.getRed() - q.getRed()),
                                      std::abs (p.getGreen() - q.getGreen()), std::abs (p.getBlue() - q.getBlue()) });
            }

        return largest;
    }
}

TEST (VerticalGradientFill, ShapesComeOutPixelForPixelAsTheFrameworksGradientFill)
{
    for (const auto& shape : shapes)
    {
        const auto expected = render ([&] (juce::Graphics& g) { frameworkFill (g, shape); });
        const auto actual = render ([&] (juce::Graphics& g) { runFill (g, shape); });

        EXPECT_EQ (PixelProbes::countDifferingPixels (expected, actual), 0) << shape.name;
    }
}

TEST (VerticalGradientFill, AClipCuttingThroughAShapeChangesAPixelOnlyAlongItsEdgesAndByAShadeAtMost)
{
    // The clip cuts off the right-hand side and leaves a hole, as a partial
    // repaint or the panel's own clip around what lies on top may. Along the
    // clip's edges the framework's own fill varies by a shade with how the
    // clip is laid out; everywhere else the pixels stay exact.
    const juce::Rectangle<int> hole (60, 40, 50, 45);
    constexpr int clipRight = 150;

    const auto clipped = [&] (const Draw& fill)
    {
        return render ([&] (juce::Graphics& g)
        {
            g.reduceClipRegion (0, 0, clipRight, 150);
            g.excludeClipRegion (hole);
            fill (g);
        });
    };

    const auto isAlongAClipEdge = [&] (int x, int y)
    {
        return x == clipRight - 1 || hole.expanded (1).contains (x, y);
    };

    for (const auto& shape : shapes)
    {
        const auto expected = clipped ([&] (juce::Graphics& g) { frameworkFill (g, shape); });
        const auto actual = clipped ([&] (juce::Graphics& g) { runFill (g, shape); });

        int differingAwayFromTheEdges = 0;

        for (int y = 0; y < expected.getHeight(); ++y)
            for (int x = 0; x < expected.getWidth(); ++x)
                if (expected.getPixelAt (x, y) != actual.getPixelAt (x, y) && ! isAlongAClipEdge (x, y))
                    ++differingAwayFromTheEdges;

        EXPECT_EQ (differingAwayFromTheEdges, 0) << shape.name;
        EXPECT_LE (largestChannelDifference (expected, actual), 1) << shape.name;
    }
}

TEST (VerticalGradientFill, WholePixelRectanglesComeOutAsTheFrameworksGradientFill)
{
    const juce::Rectangle<int> area (0, 0, 200, 150);
    const juce::Colour top (0xff0c0a08), bottom (0xff13100c);

    const auto expected = render ([&] (juce::Graphics& g)
    {
        g.excludeClipRegion ({ 20, 20, 150, 100 });
        g.setGradientFill (downwards (top, bottom, area.toFloat()));
        g.fillAll();
    });

    const auto actual = render ([&] (juce::Graphics& g)
    {
        g.excludeClipRegion ({ 20, 20, 150, 100 });
        VerticalGradientFill::fillRectangle (g, area, top, bottom);
    });

    EXPECT_EQ (PixelProbes::countDifferingPixels (expected, actual), 0);
}

TEST (VerticalGradientFill, AwayFromTheImagesOriginARowStaysWithinOneShadeOfTheFrameworksFill)
{
    // Where a component lies in the image painted into decides, to the
    // framework, which of two shades a row between them takes; the runs
    // assume the image's origin. Anywhere else the two may part by a shade.
    for (const auto& shape : shapes)
        for (int offset = 1; offset < 40; offset += 3)
        {
            const juce::Point<int> origin (offset / 2, offset);
            const auto expected = render ([&] (juce::Graphics& g) { frameworkFill (g, shape); }, origin);
            const auto actual = render ([&] (juce::Graphics& g) { runFill (g, shape); }, origin);

            EXPECT_LE (largestChannelDifference (expected, actual), 1) << shape.name << " at offset " << offset;
        }
}
