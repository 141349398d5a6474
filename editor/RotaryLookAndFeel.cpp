#include "editor/VellicorGUI.h"

#include "editor/CoveredPixels.h"

// A knob: shadow, body, inner disc, the grey track and the value arc over a
// fixed 288-degree sweep from the lower left (1.2 pi) over the top to the
// lower right (2.8 pi), and a pointer at the arc's end. Angles run clockwise
// from straight up, as the framework's arcs and rotations count them. The
// slider's own rotary angles are not used: the sweep is part of the look.
void VellicorGUI::RotaryLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                                       float sliderPosProportional, float, float, juce::Slider&)
{
    constexpr auto pi = juce::MathConstants<float>::pi;
    constexpr auto sweepStart = 1.2f * pi;
    const auto powerOn = owner.audioProcessor.isPowerOn();

    // The inset follows the width passed in, not the square's side.
    const auto side = (float) std::min (width, height);
    const auto inset = 0.08f * (float) width;
    const auto diameter = std::max (0.0f, side - 2.0f * inset);
    const auto left = (float) x + ((float) width - side) / 2.0f + inset;
    const auto top = (float) y + ((float) height - side) / 2.0f + inset;
    const auto centreX = left + diameter / 2.0f;
    const auto centreY = top + diameter / 2.0f;

    const juce::Rectangle<float> body (left, top, diameter, diameter);
    const auto innerDiameter = std::max (0.0f, diameter - 0.24f * diameter);
    const juce::Rectangle<float> innerDisc (left + 0.12f * diameter, top + 0.12f * diameter, innerDiameter, innerDiameter);

    // The body and the inner disc are opaque, so the shadow and the body are
    // painted only where the disc on top of each can leave them visible. The
    // shadow lies lower than the body by a tenth of its radius: more than 30
    // pixels above the centre, its edge lies at least three pixels inside
    // the body's.
    {
        juce::Graphics::ScopedSaveState belowItsHiddenTop (g);
        const auto shadow = body.translated (0.0f, 0.05f * diameter);
        g.reduceClipRegion (shadow.withTop (centreY - 30.0f).getSmallestIntegerContainer());
        g.setColour (juce::Colour (0x4c000000));
        g.fillEllipse (shadow);
    }

    {
        juce::Graphics::ScopedSaveState outsideTheInnerDisc (g);
        CoveredPixels::excludeFromClip (g, CoveredPixels::ofEllipse (innerDisc));
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff6a5636), left, top,
                                                 juce::Colour (0xff161412), left + diameter, top + diameter, false));
        g.fillEllipse (body);
    }

    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff302a23), innerDisc.getX(), innerDisc.getY(),
                                             juce::Colour (0xff0a0a0c), innerDisc.getX(), innerDisc.getBottom(), false));
    g.fillEllipse (innerDisc);

    const auto arcRadius = 0.48f * diameter;
    const auto stroke = [diameter] (float thicknessFraction)
    {
        return juce::PathStrokeType (thicknessFraction * diameter, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
    };

    juce::Path track;
    track.addCentredArc (centreX, centreY, arcRadius, arcRadius, 0.0f, sweepStart, 2.8f * pi, true);
    g.setColour (juce::Colour (0xff463e34));
    g.strokePath (track, stroke (0.033f));

    const auto valueAngle = sweepStart + sliderPosProportional * 1.6f * pi;
    juce::Path valueArc;
    valueArc.addCentredArc (centreX, centreY, arcRadius, arcRadius, 0.0f, sweepStart, valueAngle, true);

    if (powerOn)
    {
        // From the square's lower left to its upper right: a wide faint glow,
        // then the core at full opacity.
        g.setGradientFill (juce::ColourGradient (owner.accentDarkColour, left, top + diameter,
                                                 owner.accentBrightColour, left + diameter, top, false));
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
    juce::Path pointer;
    pointer.addRoundedRectangle (-1.8f, -0.34f * innerDiameter, 3.6f, 0.34f * innerDiameter, 1.2f);
    const juce::Colour pointerColour (0xfff0e8dc);
    g.setColour (powerOn ? pointerColour : pointerColour.withAlpha ((juce::uint8) 0x59));
    g.fillPath (pointer, juce::AffineTransform::rotation (valueAngle).translated (centreX, centreY));
}
