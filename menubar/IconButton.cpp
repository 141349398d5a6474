/*
 * Paints a menu-bar button in one of two styles: with display text set, a text pill with the text
 * centred on it; otherwise a circle while hovered or pressed and, for the gear icon type, a gear
 * of ring, hub and eight spokes. Each setter stores its value and repaints, and paintButton picks
 * the style by whether the text is empty, so setting text hides the icon. A custom icon size, once
 * set, stays in use, capped by the icon area.
 */
#include "menubar/IconButton.h"
#include "menubar/TextPill.h"
#include "editor/Fonts.h"

#include <cmath>

namespace
{
    // Shared by the pill's text and the gear, so both draw in one colour.
    const juce::Colour foregroundColour { 0xffdce6f0 };
}

IconButton::IconButton (const juce::String& buttonName)
    : juce::Button (buttonName)
{
}

void IconButton::setDisplayText (const juce::String& newText)
{
    displayText = newText;
    repaint();
}

void IconButton::setIconType (int newIconType)
{
    iconType = newIconType;
    repaint();
}

void IconButton::setCustomIconSize (float width, float height)
{
    useCustomIconSize = true;
    customIconWidth = width;
    customIconHeight = height;
    repaint();
}

void IconButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    if (displayText.isNotEmpty())
        paintTextPill (g, highlighted, down);
    else
        paintIcon (g, highlighted, down);
}

void IconButton::paintTextPill (juce::Graphics& g, bool highlighted, bool down)
{
    const auto width = (float) getWidth();
    const auto height = (float) getHeight();
    TextPill::draw (g, width, height, highlighted, down);

    const auto pill = TextPill::getBounds (width, height);
    g.setFont (makeFont (juce::jmax (0.5f * pill.getHeight(), 11.0f), juce::Font::bold));

    // Centred on the pill by its measured width but laid out from its left
    // edge, so a text too wide for the pill is squeezed into the space that
    // remains up to a 6-pixel right margin.
    const auto centreX = 0.5f + 0.5f * pill.getWidth();
    // Example: a pill 80 wide gives centreX 40.5, and a text measuring 30 starts at 25.5, which
    // rounds to 26.
    const auto textX = centreX - g.getCurrentFont().getStringWidthFloat (displayText) / 2.0f;
    const auto left = (int) std::round (textX);

    g.setColour (foregroundColour);
    g.drawFittedText (displayText, left, 0, getWidth() - left - 6, getHeight(),
                      juce::Justification::centredLeft, 1, 0.0f);
}

void IconButton::paintIcon (juce::Graphics& g, bool highlighted, bool down)
{
    const auto width = (float) getWidth();
    const auto height = (float) getHeight();

    const juce::Rectangle<float> iconArea (0.03f * width, 0.03f * height,
                                           juce::jmax (0.0f, width - 0.06f * width),
                                           juce::jmax (0.0f, height - 0.06f * height));

    if (highlighted || down)
    {
        // The circle is inset by 8% of the icon area on each side; pressing only raises the alpha
        // of its fill and outline.
        const auto circle = iconArea.reduced (0.08f * iconArea.getWidth(), 0.08f * iconArea.getHeight());

        g.setColour (juce::Colour (down ? 0x3cffffffu : 0x28ffffffu));
        g.fillEllipse (circle);
        g.setColour (juce::Colour (down ? 0x788296afu : 0x528296afu));
        // The outline is at least one pixel wide, otherwise 3% of the height.
        g.drawEllipse (circle, juce::jmax (0.03f * height, 1.0f));
    }

    // Any other icon type draws only the circle.
    if (iconType == gearIcon)
        paintGear (g, iconArea);
}

void IconButton::paintGear (juce::Graphics& g, juce::Rectangle<float> iconArea)
{
    float boxWidth, boxHeight;

    if (useCustomIconSize)
    {
        boxWidth = juce::jmin (iconArea.getWidth(), customIconWidth);
        boxHeight = juce::jmin (iconArea.getHeight(), customIconHeight);
    }
    else
    {
        // By default the box is a square, 64% of the icon area's shorter side.
        boxWidth = boxHeight = 0.64f * juce::jmin (iconArea.getWidth(), iconArea.getHeight());
    }

    const auto centre = iconArea.getCentre();
    // Taken from the box's shorter side, so a non-square custom size still gives a round gear; a
    // 20 by 30 box gives a radius of 8.4.
    const auto radius = 0.42f * juce::jmin (boxWidth, boxHeight);

    g.setColour (foregroundColour);
    g.drawEllipse (centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius, 1.6f);

    const auto hubRadius = 0.46f * radius;
    g.fillEllipse (centre.x - hubRadius, centre.y - hubRadius, 2.0f * hubRadius, 2.0f * hubRadius);

    // Eight spokes from inside the ring to beyond it; angles turn clockwise
    // on screen, starting at the right.
    for (int spoke = 0; spoke < 8; ++spoke)
    {
        const auto angle = (float) spoke * juce::MathConstants<float>::twoPi / 8.0f;
        const auto dx = std::cos (angle);
        const auto dy = std::sin (angle);

        // Each spoke runs from 0.76 to 1.12 radii, crossing the ring at 1.0; with a radius of 10
        // it spans 7.6 to 11.2 pixels from the centre.
        g.drawLine (centre.x + 0.76f * radius * dx, centre.y + 0.76f * radius * dy,
                    centre.x + 1.12f * radius * dx, centre.y + 1.12f * radius * dy, 1.5f);
    }
}
