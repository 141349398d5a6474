#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The look of the menu bar's dialog windows and result messages: a dark box
// with a thin light outline, blue-grey text, the menu bar's text pill for the
// buttons, its own fonts, and the first two buttons placed side by side in
// the window's lower part. No icon is drawn, whatever the window's icon type.
class DialogLookAndFeel : public juce::LookAndFeel_V4
{
public:
    DialogLookAndFeel();

    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool highlighted, bool down) override;
    juce::Font getTextButtonFont (juce::TextButton& button, int buttonHeight) override;

    void drawAlertBox (juce::Graphics& g, juce::AlertWindow& window, const juce::Rectangle<int>& textArea,
                       juce::TextLayout& textLayout) override;
    juce::Font getAlertWindowTitleFont() override;
    juce::Font getAlertWindowMessageFont() override;

    // Puts the window's first one or two buttons (in the order they were
    // added) where this look wants them; further buttons keep their place.
    static void placeButtons (juce::AlertWindow& window);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DialogLookAndFeel)
};
