#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The look of the menu bar's popup menus: a dark, double-framed background,
// a flat translucent highlight, bold text in place of a tick mark, upper-case
// section headers, and font and item sizes that follow the bar's height.
class MenuBarLookAndFeel : public juce::LookAndFeel_V4
{
public:
    MenuBarLookAndFeel() = default;

    // Called with the bar's height before each layout and each menu, so a
    // menu always matches the bar it drops from.
    void setSizesFromHeight (float barHeight);

    float getItemFontHeight() const noexcept { return itemFontHeight; }
    float getHeaderFontHeight() const noexcept { return headerFontHeight; }
    int getItemHeight() const noexcept { return itemHeight; }

    void drawPopupMenuBackground (juce::Graphics& g, int width, int height) override;
    void drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area,
                            bool isSeparator, bool isActive, bool isHighlighted, bool isTicked,
                            bool hasSubMenu, const juce::String& text, const juce::String& shortcutKeyText,
                            const juce::Drawable* icon, const juce::Colour* textColour) override;
    void drawPopupMenuSectionHeader (juce::Graphics& g, const juce::Rectangle<int>& area,
                                     const juce::String& sectionName) override;
    juce::Font getPopupMenuFont() override;
    void getIdealPopupMenuItemSize (const juce::String& text, bool isSeparator, int standardMenuItemHeight,
                                    int& idealWidth, int& idealHeight) override;

private:
    void drawSeparator (juce::Graphics& g, const juce::Rectangle<int>& area);
    static void drawSubMenuChevron (juce::Graphics& g, const juce::Rectangle<int>& band);

    float itemFontHeight = 14.0f;
    float headerFontHeight = 13.0f;
    int itemHeight = 30;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MenuBarLookAndFeel)
};
