/*
 * Probes pixels of the rendered panel, mostly at the opening size where the reference layout's
 * positions are known. Some tests draw one step alone, such as a meter or the clip light, onto a
 * blank image the panel's size. Others render the whole panel, so what the processor holds
 * (levels, power, mode, knob values) reaches the drawing. Colours are matched within a tolerance
 * with isCloseTo. A dim element's expected colour is built with over, which places a translucent
 * colour on its backdrop. The last test checks that painting the background only in the plate's
 * margin gives the same pixels as painting it everywhere.
 */
#include "editor/PanelGeometry.h"
#include "tests/editor/support/OpenEditor.h"
#include "tests/support/PixelProbes.h"
#include "tests/editor/support/Rendering.h"
#include "tests/support/PreparedProcessor.h"

#include <gtest/gtest.h>

#include <cmath>

// Probes of the rendered panel at the opening size (editor 1256 x 780, panel
// 1256 x 710), where the reference layout gives every position.

namespace
{
    using PixelProbes::isCloseTo;
    using PixelProbes::over;

    // Reference colours the probes are matched against.
    const juce::Colour accent (0xffff911a), accentDark (0xffff5c10), accentBright (0xffffc03a);
    const juce::Colour meterBody (0xff0a0a0c), clipBox (0xff181412);

    // Sets the editor to its opening size, so the panel's layout matches the fixed probe
    // coordinates below.
    struct OpeningPanel
    {
        OpeningPanel()
        {
            open.editor->setSize (1256, 780);
        }

        VellicorGUI& panel() { return open.panel(); }

        void setPower (bool on) { open.processor.setParameterValue (ParameterIds::power, on ? 1.0f : 0.0f); }

        // One drawing step alone, on an empty image the panel's size.
        template <typename Step>
        juce::Image drawn (Step&& step)
        {
            // A cleared ARGB image, so only the step's own ink appears and every pixel it leaves
            // alone stays transparent.
            juce::Image image (juce::Image::ARGB, 1256, 710, true, juce::SoftwareImageType());
            juce::Graphics g (image);
            step (g);
            return image;
        }

        OpenEditor open;
    };

    // The IN meter's segments at the opening size: 34.545 high, 2.2 s apart,
    // the lowest at y 585.079, all at x 1128.544 and 17.671 wide.
    juce::Point<int> segmentCentre (int segment)
    {
        // The 2.2 gap is scaled by 710 / 760 to about 2.055. Segment 0's centre is then at y
        // 585.079 + 17.27 ≈ 602, segment 1's at about 565.7, truncated to 565. x is 1128.544 +
        // 8.84, truncated to 1137.
        const auto gap = 2.2f * 710.0f / 760.0f;
        const auto y = 585.079f + 34.545f / 2.0f - (float) segment * (34.545f + gap);
        return { (int) (1128.544f + 17.671f / 2.0f), (int) y };
    }

    juce::Colour litSegmentColour (int segment)
    {
        // Segments 0 to 5 use accentDark, 6 to 8 accent, and 9 to 11 accentBright.
        return segment < 6 ? accentDark : segment < 9 ? accent : accentBright;
    }

    const juce::Rectangle<float> inMeterArea (1118.891f, 160.052f, 36.977f, 463.309f);
}

TEST (PanelDrawing, MeterSegmentsLightExactlyFromTheirThresholds)
{
    OpeningPanel opening;
    // Segment 5's threshold is taken as 6/12 − 0.06 = 0.44. At 0.44 segments 0 to 5 light; one
    // float step below, only five do. In the same form, 0.94 is 12/12 − 0.06, which lights all
    // twelve. 0.0233 lies just below 1/12 − 0.06 ≈ 0.02333, which lights none.
    const auto thresholdOfSegment5 = 6.0f / 12.0f - 0.06f;

    const struct { const char* name; float level; int litSegments; } cases[] {
        { "at segment 5's threshold", thresholdOfSegment5, 6 },
        { "just below it", std::nextafter (thresholdOfSegment5, 0.0f), 5 },
        { "0.94", 0.94f, 12 },
        { "0.0233", 0.0233f, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto image = opening.drawn ([&] (juce::Graphics& g) { opening.panel().drawMeter (g, inMeterArea, c.level, "IN"); });

        for (int segment = 0; segment < 12; ++segment)
        {
            const auto expected = segment < c.litSegments ? litSegmentColour (segment)
                                                          : over (meterBody, litSegmentColour (segment).withAlpha ((juce::uint8) 0x33));
            const auto at = segmentCentre (segment);
            EXPECT_PRED3 (isCloseTo, image.getPixelAt (at.x, at.y), expected, 2) << "segment " << segment;
        }
    }
}

TEST (PanelDrawing, WithThePowerOffEverySegmentIsDimWhateverTheLevel)
{
    OpeningPanel opening;
    opening.setPower (false);

    const auto image = opening.drawn ([&] (juce::Graphics& g) { opening.panel().drawMeter (g, inMeterArea, 1.0f, "IN"); });

    for (int segment = 0; segment < 12; ++segment)
    {
        const auto at = segmentCentre (segment);
        // With the power off, every segment has the same dim colour over the meter body, even at
        // level 1.
        EXPECT_PRED3 (isCloseTo, image.getPixelAt (at.x, at.y), over (meterBody, juce::Colour (0x2952504c)), 2)
            << "segment " << segment;
    }
}

TEST (PanelDrawing, TheInMeterShowsTheMeanOfItsTwoChannels)
{
    OpeningPanel opening;
    auto& processor = opening.open.processor;
    processor.setRateAndBufferSizeDetails (48000.0, 256);
    processor.prepareToPlay (48000.0, 256);

    // Left at full scale (level 1), right silent (level 0): the meter shows 0.5.
    juce::AudioBuffer<float> block (2, 256);
    block.clear();
    // The left channel alternates between +1 and −1 every 32 samples; the right stays silent.
    for (int i = 0; i < 256; ++i)
        block.setSample (0, i, (i / 32) % 2 == 0 ? 1.0f : -1.0f);
    render (processor, block);
    ASSERT_EQ (processor.getInputLevel (0), 1.0f);
    ASSERT_EQ (processor.getInputLevel (1), 0.0f);

    // The whole panel is rendered, so the meter reads the processor's levels itself. A mean of 0.5
    // is above segment 5's 0.44 and below segment 6's 7/12 − 0.06 ≈ 0.523, so exactly six segments
    // light.
    const auto image = renderComponent (opening.panel());

    for (int segment = 0; segment < 12; ++segment)
    {
        const auto lit = segment < 6;
        const auto at = segmentCentre (segment);
        EXPECT_EQ (isCloseTo (image.getPixelAt (at.x, at.y), litSegmentColour (segment), 2), lit) << "segment " << segment;
    }
}

TEST (PanelDrawing, TheClipLightFillsItsShareOfTheBoxHeldBetweenEmptyAndFull)
{
    OpeningPanel opening;
    // Each column listed below is probed on this single row.
    const auto row = 660;  // through the middle of the light

    // The light starts at x 1120.797; half of it ends at 1162.911, all of it
    // at 1205.025, and the box itself at 1211.564.
    const struct { const char* name; bool powerOn; float level; std::vector<int> litColumns, darkColumns; } cases[] {
        { "below zero", true, -1.0f, {}, { 1122, 1140, 1180 } },
        { "half", true, 0.5f, { 1122, 1140, 1160 }, { 1165, 1180, 1203 } },
        { "above one", true, 2.0f, { 1122, 1160, 1202 }, { 1208 } },
        { "power off", false, 2.0f, {}, { 1122, 1160, 1202 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        opening.setPower (c.powerOn);
        const auto image = opening.drawn ([&] (juce::Graphics& g) { opening.panel().drawClip (g, c.level); });

        for (const auto x : c.litColumns)
            EXPECT_PRED3 (isCloseTo, image.getPixelAt (x, row), accent, 1) << "x " << x;
        for (const auto x : c.darkColumns)
            EXPECT_PRED3 (isCloseTo, image.getPixelAt (x, row), clipBox, 1) << "x " << x;
    }
}

TEST (PanelDrawing, TheTitleAndSubtitleDimWhileThePowerIsOff)
{
    OpeningPanel opening;
    // The title and subtitle colours swap between the two cases. The box must hold enough pixels
    // of the expected ink and none of the other case's ink.
    const juce::Rectangle<int> titleBox (35, 21, 1186, 50), subtitleBox (63, 71, 1185, 19);

    const struct { bool powerOn; juce::Colour title, otherTitle, subtitle, otherSubtitle; } cases[] {
        { true, juce::Colour (0xffece4d8), juce::Colour (0xffa6a29c), accent, juce::Colour (0xff84807a) },
        { false, juce::Colour (0xffa6a29c), juce::Colour (0xffece4d8), juce::Colour (0xff84807a), accent },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.powerOn ? "power on" : "power off");
        opening.setPower (c.powerOn);
        const auto image = renderComponent (opening.panel());
        // Builds a predicate that matches one colour within a tolerance of 2.
        const auto closeTo = [] (juce::Colour colour) { return [colour] (juce::Colour pixel) { return isCloseTo (pixel, colour, 2); }; };

        EXPECT_GT (PixelProbes::countPixels (image, titleBox, closeTo (c.title)), 100);
        EXPECT_EQ (PixelProbes::countPixels (image, titleBox, closeTo (c.otherTitle)), 0);
        EXPECT_GT (PixelProbes::countPixels (image, subtitleBox, closeTo (c.subtitle)), 20);
        EXPECT_EQ (PixelProbes::countPixels (image, subtitleBox, closeTo (c.otherSubtitle)), 0);
    }
}

TEST (PanelDrawing, OnlyTheCurrentModesButtonIsLitAndOnlyWhileThePowerIsOn)
{
    OpeningPanel opening;
    // The mode buttons only take their toggle state from a refresh, so without this wait no button
    // would be lit.
    ASSERT_TRUE (opening.open.waitForRefresh());  // selects ROCK, the default mode

    // Half-way down each button's vertical gradient, clear of its text.
    const juce::Point<int> rockProbe (409 + 12, 612 + 23), cleanProbe (88 + 12, 612 + 23);
    // At that midpoint the expected colour is halfway between the gradient's two ends.
    const auto selected = juce::Colour (0xffb67126).interpolatedWith (juce::Colour (0xff98560e), 0.5f);
    const auto unselected = juce::Colour (0xff252525).interpolatedWith (juce::Colour (0xff0d0d0d), 0.5f);

    auto image = renderComponent (opening.panel());
    EXPECT_PRED3 (isCloseTo, image.getPixelAt (rockProbe.x, rockProbe.y), selected, 3);
    // y 612 is the selected button's top edge, where its outline is drawn.
    EXPECT_PRED3 (isCloseTo, image.getPixelAt (409 + 150, 612), accentBright, 3) << "the selected button's outline";
    EXPECT_PRED3 (isCloseTo, image.getPixelAt (cleanProbe.x, cleanProbe.y), unselected, 3);

    opening.setPower (false);
    image = renderComponent (opening.panel());
    EXPECT_PRED3 (isCloseTo, image.getPixelAt (rockProbe.x, rockProbe.y), unselected, 3);
    EXPECT_PRED3 (isCloseTo, image.getPixelAt (cleanProbe.x, cleanProbe.y), unselected, 3);
}

TEST (PanelDrawing, AKnobsPointerTurnsFromTheLowerLeftToTheLowerRight)
{
    OpeningPanel opening;
    // The Tight knob's square is (93, 166, 144, 144); the pointer runs from
    // the centre (165, 238) outward. Probe it 20 pixels out at 1.2 pi (lower
    // left) and at its mirror image, 2.8 pi (lower right).
    const auto probeAt = [] (float angle)
    {
        // The angle runs clockwise from straight up. At 1.2 pi, sin is about −0.588 and cos about
        // −0.809, giving (153, 254). At 2.8 pi the sine flips sign, giving (176, 254). The int
        // casts truncate.
        return juce::Point<int> ((int) (165.0f + 20.0f * std::sin (angle)), (int) (238.0f - 20.0f * std::cos (angle)));
    };
    const auto lowerLeft = probeAt (1.2f * juce::MathConstants<float>::pi);
    const auto lowerRight = probeAt (2.8f * juce::MathConstants<float>::pi);
    const juce::Colour pointer (0xfff0e8dc);

    const struct { float tight; juce::Point<int> towards, awayFrom; } cases[] {
        { -12.0f, lowerLeft, lowerRight },
        { 12.0f, lowerRight, lowerLeft },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.tight);
        opening.open.processor.setParameterValue (ParameterIds::tight, c.tight);
        const auto image = renderComponent (opening.panel());

        // The pointer's tip is matched loosely. The opposite probe only has to be dark, with
        // brightness below 0.3.
        EXPECT_PRED3 (isCloseTo, image.getPixelAt (c.towards.x, c.towards.y), pointer, 12);
        EXPECT_LT (image.getPixelAt (c.awayFrom.x, c.awayFrom.y).getBrightness(), 0.3f);
    }
}

TEST (PanelDrawing, TheSubtitleStaysClearOfTheTitleAtEverySize)
{
    // The tolerance of 60 is wide so that the edge pixels of the text count as ink as well.
    const auto isTitleInk = [] (juce::Colour pixel) { return isCloseTo (pixel, juce::Colour (0xffece4d8), 60); };
    const auto isSubtitleInk = [] (juce::Colour pixel) { return isCloseTo (pixel, accent, 60); };

    const struct { int width, height; juce::Rectangle<int> header; } sizes[] {
        { 500, 311, { 14, 8, 240, 30 } },      // the smallest editor
        { 620, 385, { 17, 10, 300, 37 } },
        { 1256, 780, { 35, 21, 400, 74 } },
    };

    for (const auto& size : sizes)
    {
        SCOPED_TRACE (juce::String (size.width) + " x " + juce::String (size.height));
        OpenEditor open;
        open.editor->setSize (size.width, size.height);
        const auto image = renderComponent (open.panel());

        // Each search looks for rows that hold matching ink inside the header box. The title's
        // rows must end before the subtitle's rows start.
        const auto titleRows = PixelProbes::rowsWith (image, size.header, isTitleInk);
        const auto subtitleRows = PixelProbes::rowsWith (image, size.header, isSubtitleInk);
        ASSERT_TRUE (titleRows.has_value() && subtitleRows.has_value());
        EXPECT_LT (titleRows->getEnd(), subtitleRows->getStart());
    }

    // Where there is room, the subtitle keeps its place: the strip 71 .. 89
    // of the opening panel.
    OpenEditor open;
    open.editor->setSize (1256, 780);
    const auto subtitleRows = PixelProbes::rowsWith (renderComponent (open.panel()), { 35, 21, 400, 74 }, isSubtitleInk);
    ASSERT_TRUE (subtitleRows.has_value());
    // At the opening size the subtitle's rows stay within 71 to 89.
    EXPECT_GE (subtitleRows->getStart(), 71);
    EXPECT_LE (subtitleRows->getEnd(), 89);
}

TEST (PanelDrawing, TheBackgroundPaintedOnlyInThePlatesMarginLooksAsIfPaintedEverywhere)
{
    for (const auto& size : { juce::Point<int> (1256, 780), juce::Point<int> (500, 311), juce::Point<int> (1700, 1056) })
    {
        SCOPED_TRACE (size.toString());
        OpenEditor open;
        open.editor->setSize (size.x, size.y);
        auto& panel = open.panel();
        const auto width = (float) panel.getWidth(), height = (float) panel.getHeight();

        // The panel's own paint: the gradient reaches only the margin around the plate, and
        // everything drawn after it covers the rest.
        juce::Image painted (juce::Image::ARGB, panel.getWidth(), panel.getHeight(), true, juce::SoftwareImageType());
        {
            juce::Graphics g (painted);
            panel.paint (g);
        }

        // The plain way: the gradient over everything, then the plate and the rest.
        juce::Image reference (juce::Image::ARGB, panel.getWidth(), panel.getHeight(), true, juce::SoftwareImageType());
        {
            juce::Graphics g (reference);
            g.setGradientFill (juce::ColourGradient (juce::Colour (0xff0c0a08), 0.0f, 0.0f, juce::Colour (0xff13100c), 0.0f, height, false));
            g.fillAll();
            // The plate is inset by 1.2% of the width and 2% of the height; at 1256 x 710 that is
            // about 15.1 and 14.2 pixels.
            const auto plate = juce::Rectangle<float> (width, height).reduced (0.012f * width, 0.02f * height);
            g.setColour (juce::Colour (0xff14110e));
            g.fillRoundedRectangle (plate, 18.0f);
            g.setColour (juce::Colour (0x1cffffff));
            g.drawRoundedRectangle (plate, 18.0f, 1.0f);

            // The layout comes from the panel's own size, and these calls repeat panel.paint's
            // drawing steps in order, so any difference comes from the background alone.
            const auto layout = PanelGeometry::layoutFor (width, height);
            panel.drawHeader (g);
            panel.drawPanel (g, layout.panelAreas[0], 16.0f);
            panel.drawPanel (g, layout.panelAreas[1], 16.0f);
            panel.drawPanel (g, layout.panelAreas[2], 14.0f);
            panel.drawMeters (g);
            panel.drawKnobCaptions (g);
        }

        EXPECT_EQ (PixelProbes::countDifferingPixels (painted, reference), 0);
    }
}
