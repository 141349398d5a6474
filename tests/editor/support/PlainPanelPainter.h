/*
 * paint makes an ARGB software image the size of the panel and fills it in two passes over one
 * Graphics. paintPanel draws the panel's own layers from the layout PanelGeometry computes, and
 * paintChildren then draws each visible child over them. Both passes read the same panel and
 * processor. The panel gives the size, the scale, the colours and its header and caption steps.
 * The processor gives the levels, the clip level and the power state. Both objects must therefore
 * be in the state the compared paint used, and nothing here changes either of them.
 */
#pragma once

#include "editor/Fonts.h"
#include "editor/KnobGeometry.h"
#include "editor/MeterGeometry.h"
#include "editor/PanelGeometry.h"
#include "editor/PixelRounding.h"
#include "editor/VellicorGUI.h"
#include "processor/VellicorAudioProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>

// Paints the control panel and its children the plain way: every shape
// whole, in the panel's painting order, nothing clipped to where it can
// show, nothing left out under what covers it, every meter segment filled on
// its own. The panel's own paint takes shortcuts to the same pixels; this is
// what they are held to.
//
// The shapes the shortcuts touch are drawn here, from the pure geometry: the
// background, the plate, the backdrop panels, the meters with the clip box,
// and each knob's shadow and body. The rest comes from the panel's own
// drawing steps, which take no shortcut.
class PlainPanelPainter
{
public:
    PlainPanelPainter (VellicorGUI& panelToPaint, const VellicorAudioProcessor& itsProcessor)
        : panel (panelToPaint), processor (itsProcessor)
    {
    }

    juce::Image paint() const
    {
        // The image starts fully transparent, as in renderComponent, so pixels nobody paints
        // compare equal.
        juce::Image image (juce::Image::ARGB, panel.getWidth(), panel.getHeight(), true, juce::SoftwareImageType());
        juce::Graphics g (image);
        // Panel layers first and children after, since a component paints before its children.
        paintPanel (g);
        paintChildren (g);
        return image;
    }

private:
    void paintPanel (juce::Graphics& g) const
    {
        const auto width = (float) panel.getWidth();
        const auto height = (float) panel.getHeight();
        // One layout, taken from the panel's float size, gives the backdrop panels, the meters and
        // the clip box.
        const auto layout = PanelGeometry::layoutFor (width, height);

        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff0c0a08), 0.0f, 0.0f,
                                                 juce::Colour (0xff13100c), 0.0f, height, false));
        g.fillAll();

        // The plate is inset by 1.2% of the width and 2% of the height on each side. At 500x311
        // that is 6 and 6.22 pixels.
        const auto plate = juce::Rectangle<float> (width, height).reduced (0.012f * width, 0.02f * height);
        g.setColour (juce::Colour (0xff14110e));
        g.fillRoundedRectangle (plate, 18.0f);
        g.setColour (juce::Colour (0x1cffffff));
        g.drawRoundedRectangle (plate, 18.0f, 1.0f);

        // The header lies between the plate and the backdrop panels, so moving this call would
        // change which layer ends up on top.
        panel.drawHeader (g);

        paintBackdropPanel (g, layout.panelAreas[0], 16.0f);
        paintBackdropPanel (g, layout.panelAreas[1], 16.0f);
        paintBackdropPanel (g, layout.panelAreas[2], 14.0f);

        // Each meter shows the mean of channel 0 and channel 1.
        paintMeter (g, layout.meterAreas[0], (processor.getInputLevel (0) + processor.getInputLevel (1)) * 0.5f, "IN");
        paintMeter (g, layout.meterAreas[1], (processor.getOutputLevel (0) + processor.getOutputLevel (1)) * 0.5f, "OUT");
        paintClip (g, layout.clipArea);

        panel.drawKnobCaptions (g);
    }

    void paintBackdropPanel (juce::Graphics& g, juce::Rectangle<float> area, float cornerSize) const
    {
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff14110e), area.getX(), area.getY(),
                                                 juce::Colour (0xff0d0b0a), area.getX(), area.getBottom(), false));
        g.fillRoundedRectangle (area, cornerSize);
        g.setColour (juce::Colour (0x0effffff));
        g.drawRoundedRectangle (area, cornerSize, 1.0f);
        g.setColour (panel.accentDarkColour.withAlpha ((juce::uint8) 0x1a));
        g.drawRoundedRectangle (area.reduced (1.5f, 1.5f), cornerSize - 1.0f, 1.0f);
    }

    void paintMeter (juce::Graphics& g, juce::Rectangle<float> area, float level, const juce::String& caption) const
    {
        const auto powerOn = processor.isPowerOn();
        const auto s = panel.getUiScale();

        // With the power off the level becomes 0, so no segment lights however loud the block was.
        if (! powerOn)
            level = 0.0f;

        g.setColour (juce::Colour (powerOn ? 0xffe8e0d4 : 0xff96928c));
        g.setFont (makeFont (14.5f * s, juce::Font::bold));
        // The caption is 20 pixels tall at scale 1 but never taller than the meter, so the body
        // height below can only clamp to 0, never go negative.
        const auto captionHeight = std::min (area.getHeight(), 20.0f * s);
        drawText (g, caption,
                  { juce::roundToInt (area.getX()), juce::roundToInt (area.getY()),
                    juce::roundToInt (area.getWidth()), juce::roundToInt (captionHeight) },
                  juce::Justification::centred, false);

        // The body keeps the middle 68% of the width, trimming 16% on each side. For an area 50
        // wide it starts 8 in and is 34 wide.
        const juce::Rectangle<float> body (area.getX() + 0.16f * area.getWidth(), area.getY() + captionHeight,
                                           std::max (0.0f, area.getWidth() - 0.32f * area.getWidth()),
                                           std::max (0.0f, area.getHeight() - captionHeight));
        g.setColour (juce::Colour (0xff0a0a0c));
        g.fillRoundedRectangle (body, 6.0f);
        g.setColour (juce::Colour (powerOn ? 0x16ffffff : 0x12ffffff));
        g.drawRoundedRectangle (body, 6.0f, 1.0f);

        const auto inner = body.reduced (4.0f * s, 4.0f * s);

        for (int segment = 0; segment < MeterGeometry::segmentCount; ++segment)
        {
            // Segments 0 to 5 take the dark accent, 6 to 8 the accent, and 9 and up the bright
            // accent. All of them are grey when the power is off.
            const auto litColour = ! powerOn     ? juce::Colour (0xff52504c)
                                   : segment < 6 ? panel.accentDarkColour
                                   : segment < 9 ? panel.accentColour
                                                 : panel.accentBrightColour;
            // Unlit segments keep their colour at 20% alpha, or 16% with the power off, so every
            // segment gets filled whether it is lit or not.
            g.setColour (MeterGeometry::isSegmentLit (segment, level) ? litColour
                                                                      : litColour.withAlpha (powerOn ? 0.2f : 0.16f));
            g.fillRoundedRectangle (MeterGeometry::segmentBounds (inner, segment, s), 2.0f);
        }
    }

    void paintClip (juce::Graphics& g, juce::Rectangle<float> clipArea) const
    {
        const auto powerOn = processor.isPowerOn();
        const auto s = panel.getUiScale();

        g.setColour (juce::Colour (powerOn ? 0xffd6d6d6 : 0xff96928c));
        g.setFont (makeFont (11.5f * s, juce::Font::bold));
        // The caption box sits 13 scaled pixels above the clip box and is 12 high. Its vertical
        // values are rounded away from zero, while the casts cut x and width toward zero.
        drawText (g, "CLIP",
                  { (int) clipArea.getX(), roundAwayFromZero (clipArea.getY() - 13.0f * s),
                    (int) clipArea.getWidth(), roundAwayFromZero (12.0f * s) },
                  juce::Justification::centred, false);

        g.setColour (juce::Colour (0xff181412));
        g.fillRoundedRectangle (clipArea, 6.0f);
        g.setColour (juce::Colour (powerOn ? 0x14ffffff : 0x12ffffff));
        g.drawRoundedRectangle (clipArea, 6.0f, 1.0f);

        g.setColour (panel.accentColour);
        // With the power off the light gets level 0, the same input as silence.
        g.fillRoundedRectangle (MeterGeometry::clipLightBounds (clipArea, powerOn ? processor.getClipLevel() : 0.0f, s), 4.0f);
    }

    // In the framework's order and with its clip to each child's bounds.
    void paintChildren (juce::Graphics& g) const
    {
        // The children are taken in list order, so later ones are painted over earlier ones.
        for (auto* child : panel.getChildren())
        {
            if (! child->isVisible())
                continue;

            // Clip and origin are restored after each child, so one child's clip never cuts into
            // the next.
            juce::Graphics::ScopedSaveState insideTheChild (g);
            g.reduceClipRegion (child->getBounds());
            // The origin moves to the child's top-left corner, so the child's local coordinates
            // land where it sits in the panel.
            g.setOrigin (child->getPosition());

            // Sliders are drawn shape by shape here. Every other child paints itself, including
            // its own children.
            if (auto* knob = dynamic_cast<juce::Slider*> (child))
                paintKnob (g, *knob);
            else
                child->paintEntireComponent (g, false);
        }
    }

    // The slider hands its look-and-feel its whole area and its position.
    static void paintKnob (juce::Graphics& g, juce::Slider& slider)
    {
        // A reference dynamic_cast throws std::bad_cast for any other look-and-feel, so such a
        // slider stops the paint instead of being drawn some other way.
        auto& lookAndFeel = dynamic_cast<VellicorGUI::RotaryLookAndFeel&> (slider.getLookAndFeel());
        // The knob is placed from the slider's whole local bounds and its value as a proportion of
        // the range, from 0 to 1.
        const auto knob = KnobGeometry::knobIn (slider.getLocalBounds(),
                                                (float) slider.valueToProportionOfLength (slider.getValue()));
        // Shadow, body and face are drawn in that order, each one whole.
        lookAndFeel.drawShadow (g, knob);
        lookAndFeel.drawBody (g, knob);
        lookAndFeel.drawFace (g, knob);
    }

    static void drawText (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> box,
                          juce::Justification justification, bool useEllipsesIfTooBig)
    {
        // The int box is drawn in its float form, so the text lands on whole-pixel bounds.
        g.drawText (text, box.toFloat(), justification, useEllipsesIfTooBig);
    }

    VellicorGUI& panel;
    const VellicorAudioProcessor& processor;
};
