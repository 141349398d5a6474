#include "editor/VellicorGUI.h"

// The power switch: a rounded square with the power symbol, a ring open at
// the top and a bar through the opening. Lit while its toggle state is on,
// which the attachment keeps equal to "power". The corner, glow and stroke
// scale with the panel; the symbol's geometry follows the button's size.
void VellicorGUI::PowerButton::paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    constexpr auto pi = juce::MathConstants<float>::pi;
    const auto s = owner.getUiScale();
    const juce::Rectangle<float> area (1.0f, 1.0f, std::max (0.0f, (float) getWidth() - 2.0f),
                                       std::max (0.0f, (float) getHeight() - 2.0f));
    const auto cornerSize = 10.0f * s;

    g.setColour (shouldDrawButtonAsDown          ? juce::Colour (0xff272523)
                 : shouldDrawButtonAsHighlighted ? juce::Colour (0xff1d1b19)
                                                 : juce::Colour (0xff12100e));
    g.fillRoundedRectangle (area, cornerSize);

    auto iconColour = getToggleState() ? juce::Colour (0xffffebaa) : juce::Colour (0xff767676);

    if (shouldDrawButtonAsHighlighted)
        iconColour = iconColour.brighter (0.06f);

    if (shouldDrawButtonAsDown)
        iconColour = iconColour.brighter (0.12f);

    g.setColour (shouldDrawButtonAsHighlighted ? juce::Colour (0x2affffff) : juce::Colour (0x1cffffff));
    g.drawRoundedRectangle (area, cornerSize, 1.0f);

    const auto centreX = 1.0f + area.getWidth() / 2.0f;
    const auto centreY = 1.0f + area.getHeight() / 2.0f;
    const auto radius = 0.24f * area.getWidth();

    juce::Path icon;
    icon.addCentredArc (centreX, centreY, radius, radius, 0.0f, 0.24f * pi, 1.76f * pi, true);
    icon.startNewSubPath (centreX, centreY - radius - 0.04f * area.getHeight());
    icon.lineTo (centreX, centreY - 0.06f * area.getHeight());

    const auto stroke = [] (float thickness)
    {
        return juce::PathStrokeType (thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
    };

    if (getToggleState())
    {
        g.setColour (iconColour.withAlpha ((juce::uint8) 0x33));
        g.strokePath (icon, stroke (4.8f * s));
    }

    g.setColour (iconColour);
    g.strokePath (icon, stroke (2.0f * s));
}
