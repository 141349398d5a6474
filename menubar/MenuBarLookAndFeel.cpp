/*
 * Draws the menu bar's popup menus. setSizesFromHeight sets the three sizes that the menu font,
 * the item and header drawing and the ideal item size all read, so the bar calls it before laying
 * out and before building each menu. drawPopupMenuItem passes separators to drawSeparator and
 * sub-menu items to drawSubMenuChevron, which strokes in whatever colour the item has just set.
 */
#include "menubar/MenuBarLookAndFeel.h"
#include "editor/Fonts.h"

#include <cmath>

void MenuBarLookAndFeel::setSizesFromHeight (float barHeight)
{
    // Every size is a fixed share of the bar's height. For a 50 px bar the item font is 14, the
    // header font is 16, and the item height is 17, because std::round takes 16.5 up.
    itemFontHeight = 0.28f * barHeight;
    headerFontHeight = 0.32f * barHeight;
    itemHeight = (int) std::round (0.33f * barHeight);
}

void MenuBarLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    // The frame is inset 1 px on every side. Its size is clamped at zero, so a menu 1 px wide gets
    // an empty frame instead of a negative width.
    const juce::Rectangle<float> frame (1.0f, 1.0f, (float) juce::jmax (0, width - 2), (float) juce::jmax (0, height - 2));

    // The gradient runs vertically across the full height, from the top edge to the bottom edge.
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff101112), 0.0f, 0.0f,
                                             juce::Colour (0xff0f1011), 0.0f, (float) height, false));
    g.fillRect (frame);

    g.setColour (juce::Colour (0xff384452));
    g.drawRect (frame, 1.0f);

    g.setColour (juce::Colour (0xb44e4f51));
    // The inner frame sits 2 px inside the outer one, which gives the double border.
    g.drawRect (frame.reduced (2.0f), 1.0f);
}

void MenuBarLookAndFeel::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area,
                                            bool isSeparator, bool /*isActive*/, bool isHighlighted, bool isTicked,
                                            bool hasSubMenu, const juce::String& text, const juce::String& /*shortcutKeyText*/,
                                            const juce::Drawable* /*icon*/, const juce::Colour* /*textColour*/)
{
    if (isSeparator)
    {
        drawSeparator (g, area);
        return;
    }

    // The highlight and the chevron use this band, which is inset 4 px at the sides. The text uses
    // its own 16 px inset.
    const auto band = area.reduced (4, 1);

    if (isHighlighted)
    {
        g.setColour (juce::Colour (0x28ffffff));
        g.fillRect (band);
    }

    // This colour is also the one drawSubMenuChevron strokes in.
    g.setColour (isHighlighted ? juce::Colour (0xffffffff) : juce::Colour (0xf0e6eef2));

    // A ticked item is told apart by its bold text alone.
    g.setFont (makeFont (itemFontHeight, isTicked ? juce::Font::bold : juce::Font::plain));

    // Take a 200 x 30 item at x 0: the text starts at 16, is 168 wide and is 28 tall. Both sizes
    // are clamped at zero for tiny items.
    const juce::Rectangle<float> textArea ((float) (area.getX() + 16), (float) (area.getY() + 1),
                                           (float) juce::jmax (0, area.getWidth() - 32),
                                           (float) juce::jmax (0, area.getHeight() - 2));
    g.drawText (text, textArea, juce::Justification::centredLeft, true);

    if (hasSubMenu)
        drawSubMenuChevron (g, band);
}

void MenuBarLookAndFeel::drawSeparator (juce::Graphics& g, const juce::Rectangle<int>& area)
{
    const auto left = (float) (area.getX() + 8);
    const auto right = (float) (area.getRight() - 8);

    // An item 16 px wide or less gets no line.
    if (right <= left)
        return;

    g.setColour (juce::Colour (0xff2a333d));
    // The middle row uses integer halving. A 6 px separator at y 10 is drawn on row 13.
    g.drawHorizontalLine (area.getY() + area.getHeight() / 2, left, right);
}

void MenuBarLookAndFeel::drawSubMenuChevron (juce::Graphics& g, const juce::Rectangle<int>& band)
{
    // The chevron's tip is 14 px left of the band's right edge. The chevron is 4.5 px wide and 8
    // px tall, centred on the band.
    const auto tipX = (float) (band.getRight() - 14);
    const auto centreY = (float) (band.getY() + band.getHeight() / 2);

    juce::Path chevron;
    chevron.startNewSubPath (tipX - 3.0f, centreY - 4.0f);
    chevron.lineTo (tipX + 1.5f, centreY);
    chevron.lineTo (tipX - 3.0f, centreY + 4.0f);

    // Drawn in the colour already set for the item's text.
    g.strokePath (chevron, juce::PathStrokeType (1.4f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}

void MenuBarLookAndFeel::drawPopupMenuSectionHeader (juce::Graphics& g, const juce::Rectangle<int>& area,
                                                     const juce::String& sectionName)
{
    g.setColour (juce::Colour (0xffffffff));
    g.setFont (makeFont (headerFontHeight, juce::Font::bold));
    // Header text is upper-cased and inset 10 px on each side.
    g.drawText (sectionName.toUpperCase(),
                juce::Rectangle<int> (area.getX() + 10, area.getY(), juce::jmax (0, area.getWidth() - 20), area.getHeight()),
                juce::Justification::centredLeft, true);
}

juce::Font MenuBarLookAndFeel::getPopupMenuFont()
{
    return makeFont (itemFontHeight);
}

void MenuBarLookAndFeel::getIdealPopupMenuItemSize (const juce::String& text, bool isSeparator, int standardMenuItemHeight,
                                                    int& idealWidth, int& idealHeight)
{
    // The base call supplies the ideal width. Only the height is replaced: 6 px for a separator,
    // itemHeight for anything else. standardMenuItemHeight is ignored.
    juce::LookAndFeel_V4::getIdealPopupMenuItemSize (text, isSeparator, standardMenuItemHeight, idealWidth, idealHeight);
    idealHeight = isSeparator ? 6 : itemHeight;
}
