#include "editor/CoveredPixels.h"

#include <gtest/gtest.h>

// Pixels counted as covered are left out of what lies beneath a shape, so
// each of them has to take the shape's fill in full: a pixel the shape only
// partly covers would lose the blend with what lies beneath it.

namespace
{
    struct Shape
    {
        const char* name;
        juce::Rectangle<float> area;
        float cornerSize; // 0 for an ellipse
    };

    const Shape shapes[] {
        { "panel", { 6.973f, 4.489f, 181.141f, 129.178f }, 16.0f },
        { "plate", { 2.5f, 2.0f, 195.0f, 146.0f }, 18.0f },
        { "corner larger than half the height", { 20.25f, 30.6f, 90.2f, 11.3f }, 14.0f },
        { "narrower than its corners", { 50.7f, 20.2f, 9.6f, 80.0f }, 16.0f },
        { "large disc", { 11.52f, 9.98f, 121.7f, 121.7f }, 0.0f },
        { "small disc", { 40.37f, 50.81f, 27.3f, 27.3f }, 0.0f },
        { "ellipse", { 30.1f, 40.4f, 140.2f, 60.9f }, 0.0f },
        { "tiny disc", { 100.4f, 100.4f, 3.1f, 3.1f }, 0.0f },
    };

    juce::RectangleList<int> coveredPixelsOf (const Shape& shape)
    {
        return shape.cornerSize > 0.0f ? CoveredPixels::ofRoundedRectangle (shape.area, shape.cornerSize)
                                       : CoveredPixels::ofEllipse (shape.area);
    }

    // The shape in white on black: a pixel's red channel is its coverage.
    juce::Image coverageOf (const Shape& shape)
    {
        juce::Image image (juce::Image::ARGB, 200, 150, true, juce::SoftwareImageType());
        juce::Graphics g (image);
        g.fillAll (juce::Colours::black);
        g.setColour (juce::Colours::white);

        if (shape.cornerSize > 0.0f)
            g.fillRoundedRectangle (shape.area, shape.cornerSize);
        else
            g.fillEllipse (shape.area);

        return image;
    }
}

TEST (CoveredPixels, EveryPixelCountedAsCoveredTakesTheFillInFull)
{
    for (const auto& shape : shapes)
    {
        const auto image = coverageOf (shape);
        int partlyCovered = 0;

        for (const auto& rectangle : coveredPixelsOf (shape))
            for (int y = rectangle.getY(); y < rectangle.getBottom(); ++y)
                for (int x = rectangle.getX(); x < rectangle.getRight(); ++x)
                    if (image.getPixelAt (x, y).getRed() != 255)
                        ++partlyCovered;

        EXPECT_EQ (partlyCovered, 0) << shape.name;
    }
}

TEST (CoveredPixels, MostOfALargeShapeCountsAsCovered)
{
    // What the panel and the knobs save rests on this: at least half of the
    // pixels that a shape more than 20 pixels across covers in full.
    for (const auto& shape : shapes)
    {
        if (shape.area.getWidth() <= 20.0f || shape.area.getHeight() <= 20.0f)
            continue;

        const auto image = coverageOf (shape);
        int fullyCovered = 0;

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (image.getPixelAt (x, y).getRed() == 255)
                    ++fullyCovered;

        int counted = 0;

        for (const auto& rectangle : coveredPixelsOf (shape))
            counted += rectangle.getWidth() * rectangle.getHeight();

        EXPECT_GE (counted * 2, fullyCovered) << shape.name;
    }
}
