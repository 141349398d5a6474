#include "editor/MeterGeometry.h"
#include "tests/editor/support/OpenEditor.h"
#include "tests/editor/support/PlainPanelPainter.h"
#include "tests/editor/support/Rendering.h"
#include "tests/support/PixelProbes.h"
#include "tests/support/PreparedProcessor.h"

#include <gtest/gtest.h>

// The panel clips shapes to their own bounds, leaves out what opaque shapes
// cover and fills runs of meter segments together; none of that may change a
// pixel of what painting every shape whole gives.

namespace
{
    // A stereo block whose left channel swings to full scale and whose right
    // channel stays at -24 dB. The IN meter shows their mean, 0.8, which
    // lights segments of all three colours and leaves the top two dark; with
    // the output raised by 4 dB the clip light fills part of its box.
    juce::AudioBuffer<float> loudLeftQuietRight()
    {
        juce::AudioBuffer<float> block (2, 512);

        for (int i = 0; i < block.getNumSamples(); ++i)
        {
            const auto sign = (i / 32) % 2 == 0 ? 1.0f : -1.0f;
            block.setSample (0, i, sign);
            block.setSample (1, i, sign * juce::Decibels::decibelsToGain (-24.0f));
        }

        return block;
    }

    // The panel's image dimmed to grey, with every pixel that differs from
    // the reference in red.
    juce::Image differences (const juce::Image& painted, const juce::Image& reference)
    {
        juce::Image image (juce::Image::ARGB, painted.getWidth(), painted.getHeight(), true, juce::SoftwareImageType());

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                image.setPixelAt (x, y, painted.getPixelAt (x, y) == reference.getPixelAt (x, y)
                                            ? juce::Colour::greyLevel (0.25f * painted.getPixelAt (x, y).getBrightness())
                                            : juce::Colours::red);

        return image;
    }
}

TEST (PanelPaintingShortcuts, ThePanelPaintsTheSamePixelsAsPaintingEveryShapeWhole)
{
    const struct { int width, height; } editorSizes[] { { 500, 311 }, { 1256, 780 }, { 1700, 1056 } };

    for (const auto powerOn : { true, false })
    {
        for (const auto& size : editorSizes)
        {
            const auto name = juce::String (size.width) + "x" + juce::String (size.height)
                              + (powerOn ? "-power-on" : "-power-off");
            SCOPED_TRACE (name);

            OpenEditor open;
            auto& processor = open.processor;
            processor.setParameterValue (ParameterIds::power, powerOn ? 1.0f : 0.0f);
            processor.setParameterValue (ParameterIds::output, 4.0f);
            processor.setRateAndBufferSizeDetails (48000.0, 512);
            processor.prepareToPlay (48000.0, 512);
            auto block = loudLeftQuietRight();
            render (processor, block);

            const auto inLevel = (processor.getInputLevel (0) + processor.getInputLevel (1)) * 0.5f;
            ASSERT_TRUE (MeterGeometry::isSegmentLit (9, inLevel) && ! MeterGeometry::isSegmentLit (10, inLevel)) << inLevel;
            ASSERT_TRUE (processor.getClipLevel() > 0.0f && processor.getClipLevel() < 1.0f) << processor.getClipLevel();

            open.editor->setSize (size.width, size.height);
            ASSERT_TRUE (open.waitForRefresh());

            auto& panel = open.panel();
            const auto painted = renderComponent (panel);
            const auto reference = PlainPanelPainter (panel, processor).paint();
            const auto differingPixels = PixelProbes::countDifferingPixels (painted, reference);
            EXPECT_EQ (differingPixels, 0);

            if (differingPixels != 0)
            {
                writeSnapshot (painted, "shortcuts-" + name + "-painted");
                writeSnapshot (reference, "shortcuts-" + name + "-whole-shapes");
                writeSnapshot (differences (painted, reference), "shortcuts-" + name + "-differences");
            }
        }
    }
}
