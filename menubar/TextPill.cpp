/*
 * Draws the button pill: a fill chosen by state, then an outline on the same inset rectangle.
 */
#include "menubar/TextPill.h"

juce::Rectangle<float> TextPill::getBounds (float width, float height)
{
    // The clamp keeps the rectangle valid for sizes under one pixel: a width of 0.5 gives 0, not
    // -0.5.
    return { 0.5f, 0.5f, juce::jmax (width - 1.0f, 0.0f), juce::jmax (height - 1.0f, 0.0f) };
}

juce::Colour TextPill::getFillColour (bool highlighted, bool down)
{
    if (down)
        return juce::Colour (0xff3b4045);

    return highlighted ? juce::Colour (0xff30363b) : juce::Colour (0xff181e24);
}

void TextPill::draw (juce::Graphics& g, float width, float height, bool highlighted, bool down)
{
    const auto pill = getBounds (width, height);

    g.setColour (getFillColour (highlighted, down));
    g.fillRoundedRectangle (pill, cornerSize);

    g.setColour (outlineColour);
    g.drawRoundedRectangle (pill, cornerSize, 1.0f);
}
