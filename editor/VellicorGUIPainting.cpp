#include "editor/VellicorGUI.h"

#include "editor/CoveredPixels.h"
#include "editor/Fonts.h"
#include "editor/MeterGeometry.h"
#include "editor/PixelRounding.h"
#include "editor/ScopedClipToArea.h"

#include <algorithm>
#include <array>

// Everything here is worked out from the current size at every paint and
// nothing is kept between paints. Text boxes are whole pixels; the rounding
// differs by element on purpose (trunc, roundf or roundToInt, as noted).

namespace
{
    void drawTextIn (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> box,
                     juce::Justification justification, bool useEllipsesIfTooBig)
    {
        g.drawText (text, box.toFloat(), justification, useEllipsesIfTooBig);
    }

    juce::Colour byPower (bool powerOn, juce::uint32 on, juce::uint32 off)
    {
        return juce::Colour (powerOn ? on : off);
    }

    // The panel's fixed texts, made once instead of at every paint.
    struct PanelTexts
    {
        juce::String title { "VELLICOR" }, subtitle { "GUITAR CAB FINISHER" };
        juce::String in { "IN" }, out { "OUT" }, clip { "CLIP" };

        struct KnobCaption
        {
            juce::String caption, hint;
        };

        // Tight .. air above, with hints; width .. output below, without.
        std::array<KnobCaption, 9> knobCaptions { {
            { "TIGHT", "Tighten lows" }, { "BODY", "Add low-mid weight" }, { "BITE", "Bring cut forward" },
            { "FIZZ", "Tame hash" },     { "AIR", "Open the top" },
            { "WIDTH", {} }, { "ROOM", {} }, { "MIX", {} }, { "OUTPUT", {} },
        } };
    };

    const PanelTexts& panelTexts()
    {
        static const PanelTexts texts;
        return texts;
    }

    constexpr float plateCorner = 18.0f;
    // The upper and lower knob rows' panels, then the mode strip's.
    constexpr std::array<float, 3> backdropPanelCorners { 16.0f, 16.0f, 14.0f };
}

// The background, the plate and the backdrop panels are opaque, and each is
// painted only where the ones after it leave it visible: the pixels are the
// same as painting each in full, at a fraction of the cost.
void VellicorGUI::paint (juce::Graphics& g)
{
    const auto width = (float) getWidth();
    const auto height = (float) getHeight();
    const auto plate = juce::Rectangle<float> (width, height).reduced (0.012f * width, 0.02f * height);

    {
        juce::Graphics::ScopedSaveState marginOnly (g);
        CoveredPixels::excludeFromClip (g, CoveredPixels::ofRoundedRectangle (plate, plateCorner));
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff0c0a08), 0.0f, 0.0f,
                                                 juce::Colour (0xff13100c), 0.0f, height, false));
        g.fillAll();
    }

    {
        juce::Graphics::ScopedSaveState aroundTheBackdropPanels (g);

        for (size_t i = 0; i < panelAreas.size(); ++i)
            CoveredPixels::excludeFromClip (g, CoveredPixels::ofRoundedRectangle (panelAreas[i], backdropPanelCorners[i]));

        g.setColour (juce::Colour (0xff14110e));
        g.fillRoundedRectangle (plate, plateCorner);
    }

    g.setColour (juce::Colour (0x1cffffff));
    g.drawRoundedRectangle (plate, plateCorner, 1.0f);

    drawHeader (g);

    for (size_t i = 0; i < panelAreas.size(); ++i)
        drawPanel (g, panelAreas[i], backdropPanelCorners[i]);

    drawMeters (g);
    drawKnobCaptions (g);
}

void VellicorGUI::drawHeader (juce::Graphics& g)
{
    const auto powerOn = audioProcessor.isPowerOn();
    const auto s = getUiScale();

    const auto titleFont = makeFont (0.44f * headerArea.getHeight(), juce::Font::bold);
    const auto titleBox = headerArea.toNearestInt();
    g.setColour (byPower (powerOn, 0xffece4d8, 0xffa6a29c));
    g.setFont (titleFont);
    drawTextIn (g, panelTexts().title, titleBox, juce::Justification::centredLeft, false);

    // The subtitle starts a little right of the title's left edge and ends
    // 5 s above the header's bottom. Its box is as wide as the header, so it
    // reaches past the header's right end.
    const auto subtitleFont = makeFont (0.23f * headerArea.getHeight());
    const auto subtitleHeight = roundAwayFromZero (20.0f * s);
    auto subtitleY = roundAwayFromZero (headerArea.getBottom() - 25.0f * s);

    // On the smallest panels the scale factor stops shrinking before the
    // header does, and that strip would climb into the title. There the
    // subtitle's line starts at the title's baseline instead.
    const auto titleBaseline = (float) titleBox.getY() + ((float) titleBox.getHeight() - titleFont.getHeight()) * 0.5f
                               + titleFont.getAscent();
    subtitleY = std::max (subtitleY, roundAwayFromZero (titleBaseline - ((float) subtitleHeight - subtitleFont.getHeight()) * 0.5f));

    g.setColour (powerOn ? accentColour : juce::Colour (0xff84807a));
    g.setFont (subtitleFont);
    drawTextIn (g, panelTexts().subtitle,
                { (int) (0.023 * getWidth() + (int) headerArea.getX()), subtitleY, (int) headerArea.getWidth(), subtitleHeight },
                juce::Justification::centredLeft, false);
}

void VellicorGUI::drawPanel (juce::Graphics& g, juce::Rectangle<float> area, float cornerSize)
{
    const ScopedClipToArea aroundThePanel (g, area);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff14110e), area.getX(), area.getY(),
                                             juce::Colour (0xff0d0b0a), area.getX(), area.getBottom(), false));
    g.fillRoundedRectangle (area, cornerSize);

    g.setColour (juce::Colour (0x0effffff));
    g.drawRoundedRectangle (area, cornerSize, 1.0f);
    g.setColour (accentDarkColour.withAlpha ((juce::uint8) 0x1a));
    g.drawRoundedRectangle (area.reduced (1.5f, 1.5f), cornerSize - 1.0f, 1.0f);
}

void VellicorGUI::drawMeters (juce::Graphics& g)
{
    // Each meter shows the plain mean of its two channels.
    drawMeter (g, meterAreas[0], (audioProcessor.getInputLevel (0) + audioProcessor.getInputLevel (1)) * 0.5f, panelTexts().in);
    drawMeter (g, meterAreas[1], (audioProcessor.getOutputLevel (0) + audioProcessor.getOutputLevel (1)) * 0.5f, panelTexts().out);
    drawClip (g, audioProcessor.getClipLevel());
}

void VellicorGUI::drawMeter (juce::Graphics& g, juce::Rectangle<float> area, float level, const juce::String& caption)
{
    const auto powerOn = audioProcessor.isPowerOn();
    const auto s = getUiScale();

    if (! powerOn)
        level = 0.0f;

    g.setColour (byPower (powerOn, 0xffe8e0d4, 0xff96928c));
    g.setFont (makeFont (14.5f * s, juce::Font::bold));
    const auto captionHeight = std::min (area.getHeight(), 20.0f * s);
    drawTextIn (g, caption,
                { juce::roundToInt (area.getX()), juce::roundToInt (area.getY()),
                  juce::roundToInt (area.getWidth()), juce::roundToInt (captionHeight) },
                juce::Justification::centred, false);

    // The body sits under the caption, narrowed by 16 % of the area's width
    // on each side.
    const juce::Rectangle<float> body (area.getX() + 0.16f * area.getWidth(), area.getY() + captionHeight,
                                       std::max (0.0f, area.getWidth() - 0.32f * area.getWidth()),
                                       std::max (0.0f, area.getHeight() - captionHeight));
    {
        const ScopedClipToArea aroundTheBody (g, body);
        g.setColour (juce::Colour (0xff0a0a0c));
        g.fillRoundedRectangle (body, 6.0f);
        g.setColour (byPower (powerOn, 0x16ffffff, 0x12ffffff));
        g.drawRoundedRectangle (body, 6.0f, 1.0f);
    }

    const auto inner = body.reduced (4.0f * s, 4.0f * s);
    const auto unlitAlpha = powerOn ? 0.2f : 0.16f;
    const juce::Colour offColour (0xff52504c);

    const auto segmentColour = [&] (int segment)
    {
        const auto litColour = ! powerOn     ? offColour
                               : segment < 6 ? accentDarkColour
                               : segment < 9 ? accentColour
                                             : accentBrightColour;

        return MeterGeometry::isSegmentLit (segment, level) ? litColour : litColour.withAlpha (unlitAlpha);
    };

    // Neighbouring segments of one colour are filled together. The gap
    // between two segments is wider than a pixel, so no pixel is touched by
    // two of them and the pixels are those of filling each alone.
    juce::Path run;
    // A rounded rectangle takes 44 values in a path: a move, four lines,
    // four curves and a close.
    run.preallocateSpace (MeterGeometry::segmentCount * 44);

    for (int segment = 0; segment < MeterGeometry::segmentCount; ++segment)
    {
        const auto colour = segmentColour (segment);
        run.addRoundedRectangle (MeterGeometry::segmentBounds (inner, segment, s), 2.0f);

        if (segment + 1 == MeterGeometry::segmentCount || segmentColour (segment + 1) != colour)
        {
            const ScopedClipToArea aroundTheRun (g, run.getBounds());
            g.setColour (colour);
            g.fillPath (run);
            run.clear();
        }
    }
}

void VellicorGUI::drawClip (juce::Graphics& g, float clipLevel)
{
    const auto powerOn = audioProcessor.isPowerOn();
    const auto s = getUiScale();

    // The caption stands just above the box.
    g.setColour (byPower (powerOn, 0xffd6d6d6, 0xff96928c));
    g.setFont (makeFont (11.5f * s, juce::Font::bold));
    drawTextIn (g, panelTexts().clip,
                { (int) clipArea.getX(), roundAwayFromZero (clipArea.getY() - 13.0f * s),
                  (int) clipArea.getWidth(), roundAwayFromZero (12.0f * s) },
                juce::Justification::centred, false);

    const ScopedClipToArea aroundTheBox (g, clipArea);
    g.setColour (juce::Colour (0xff181412));
    g.fillRoundedRectangle (clipArea, 6.0f);
    g.setColour (byPower (powerOn, 0x14ffffff, 0x12ffffff));
    g.drawRoundedRectangle (clipArea, 6.0f, 1.0f);

    g.setColour (accentColour);
    g.fillRoundedRectangle (MeterGeometry::clipLightBounds (clipArea, powerOn ? clipLevel : 0.0f, s), 4.0f);
}

void VellicorGUI::drawKnobCaptions (juce::Graphics& g)
{
    const auto& captions = panelTexts().knobCaptions;

    for (size_t i = 0; i < upperKnobCells.size(); ++i)
        drawKnobCaption (g, upperKnobCells[i], captions[i].caption, captions[i].hint);

    for (size_t i = 0; i < lowerKnobCells.size(); ++i)
    {
        const auto& text = captions[upperKnobCells.size() + i];
        drawKnobCaption (g, lowerKnobCells[i], text.caption, text.hint);
    }
}

void VellicorGUI::drawKnobCaption (juce::Graphics& g, juce::Rectangle<float> cell,
                                   const juce::String& caption, const juce::String& hint)
{
    const auto powerOn = audioProcessor.isPowerOn();
    const auto s = getUiScale();
    const auto hasHint = hint.isNotEmpty();
    // Knobs without a hint sit in the compact lower row.
    const auto knob = getKnobBoundsInCell (cell, ! hasHint);
    const auto isSmallCell = cell.getHeight() < 132.0f * s;

    // The caption box overlaps the knob's top: by 3 s without a hint, 1 s
    // with one.
    g.setColour (byPower (powerOn, 0xffece4d8, 0xffa09c96));
    g.setFont (makeFont ((isSmallCell ? 14.5f : 16.5f) * s, juce::Font::bold));
    drawTextIn (g, caption,
                { roundAwayFromZero (cell.getX()), roundAwayFromZero (knob.getY() - (hasHint ? 18.0f : 16.0f) * s),
                  roundAwayFromZero (cell.getWidth()), roundAwayFromZero (19.0f * s) },
                juce::Justification::centred, false);

    if (! hasHint)
        return;

    // The hint shares the lower part of the value label's box; the label's
    // background is transparent, so both show.
    g.setColour (byPower (powerOn, 0xff948e86, 0xff706d68));
    g.setFont (makeFont ((isSmallCell ? 11.0f : 12.5f) * s));
    drawTextIn (g, hint,
                { roundAwayFromZero (cell.getX()), roundAwayFromZero (knob.getBottom() + 22.0f * s),
                  roundAwayFromZero (cell.getWidth()), roundAwayFromZero ((isSmallCell ? 22.0f : 26.0f) * s) },
                juce::Justification::centredTop, true);
}
