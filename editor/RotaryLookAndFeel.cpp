#include "editor/VellicorGUI.h"

#include "editor/CoveredPixels.h"

// A knob: shadow, body, inner disc, the grey track and the value arc over the
// fixed sweep of KnobGeometry, and a pointer at the arc's end. The slider's
// own rotary angles are not used: the sweep is part of the look.
void VellicorGUI::RotaryLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                                       float sliderPosProportional, float, float, juce::Slider&)
{
    const auto knob = KnobGeometry::knobIn ({ x, y, width, height }, sliderPosProportional);

    // The body and the inner disc are opaque, so the shadow and the body are
    // painted only where the disc on top of each can leave them visible. The
    // shadow lies lower than the body by a tenth of its radius: more than 30
    // pixels above the centre, its edge lies at least three pixels inside
    // the body's.
    {
        juce::Graphics::ScopedSaveState belowItsHiddenTop (g);
        g.reduceClipRegion (knob.shadow.withTop (knob.body.getCentreY() - 30.0f).getSmallestIntegerContainer());
        drawShadow (g, knob);
    }

    {
        juce::Graphics::ScopedSaveState outsideTheInnerDisc (g);
        CoveredPixels::excludeFromClip (g, CoveredPixels::ofEllipse (knob.innerDisc));
        drawBody (g, knob);
    }

    drawFace (g, knob);
}

void VellicorGUI::RotaryLookAndFeel::drawShadow (juce::Graphics& g, const KnobGeometry::Knob& knob)
{
    g.setColour (juce::Colour (0x4c000000));
    g.fillEllipse (knob.shadow);
}

void VellicorGUI::RotaryLookAndFeel::drawBody (juce::Graphics& g, const KnobGeometry::Knob& knob)
{
    const auto& body = knob.body;
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff6a5636), body.getX(), body.getY(),
                                             juce::Colour (0xff161412), body.getRight(), body.getBottom(), false));
    g.fillEllipse (body);
}

void VellicorGUI::RotaryLookAndFeel::drawFace (juce::Graphics& g, const KnobGeometry::Knob& knob) const
{
    const auto powerOn = owner.audioProcessor.isPowerOn();
    const auto& body = knob.body;
    const auto& innerDisc = knob.innerDisc;
    const auto diameter = body.getWidth();
    const auto centreX = body.getCentreX();
    const auto centreY = body.getCentreY();

    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff302a23), innerDisc.getX(), innerDisc.getY(),
                                             juce::Colour (0xff0a0a0c), innerDisc.getX(), innerDisc.getBottom(), false));
    g.fillEllipse (innerDisc);

    const auto arcRadius = 0.48f * diameter;
    const auto stroke = [diameter] (float thicknessFraction)
    {
        return juce::PathStrokeType (thicknessFraction * diameter, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
    };

    juce::Path track;
    track.addCentredArc (centreX, centreY, arcRadius, arcRadius, 0.0f, KnobGeometry::sweepStart, KnobGeometry::sweepEnd, true);
    g.setColour (juce::Colour (0xff463e34));
    g.strokePath (track, stroke (0.033f));

    juce::Path valueArc;
    valueArc.addCentredArc (centreX, centreY, arcRadius, arcRadius, 0.0f, KnobGeometry::sweepStart, knob.valueAngle, true);

    if (powerOn)
    {
        // From the square's lower left to its upper right: a wide faint glow,
        // then the core at full opacity.
        g.setGradientFill (juce::ColourGradient (owner.accentDarkColour, body.getX(), body.getBottom(),
                                                 owner.accentBrightColour, body.getRight(), body.getY(), false));
        g.setOpacity (0.16f);
        g.strokePath (valueArc, stroke (0.074f));
        g.setOpacity (1.0f);
        g.strokePath (valueArc, stroke (0.028f));
    }
    else
    {
        g.setColour (juce::Colour (0xff7e7a76));
        g.strokePath (valueArc, stroke (0.028f));
    }

    // A bar 3.6 pixels wide (not scaled) from the centre out to 0.68 of the
    // inner disc's radius, turned to the value angle.
    const auto innerDiameter = innerDisc.getWidth();
    juce::Path pointer;
    pointer.addRoundedRectangle (-1.8f, -0.34f * innerDiameter, 3.6f, 0.34f * innerDiameter, 1.2f);
    const juce::Colour pointerColour (0xfff0e8dc);
    g.setColour (powerOn ? pointerColour : pointerColour.withAlpha ((juce::uint8) 0x59));
    g.fillPath (pointer, juce::AffineTransform::rotation (knob.valueAngle).translated (centreX, centreY));
}
