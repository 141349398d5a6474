#include "menubar/DialogLookAndFeel.h"
#include "menubar/TextPill.h"
#include "editor/Fonts.h"
#include "editor/PixelRounding.h"

namespace
{
    // The window's text buttons in the order they were added: each layout
    // pass of the window brings its buttons to the front in that order, and
    // nothing else reorders them.
    juce::Array<juce::TextButton*> getButtonsInAddedOrder (juce::AlertWindow& window)
    {
        juce::Array<juce::TextButton*> buttons;

        for (auto* child : window.getChildren())
            if (auto* button = dynamic_cast<juce::TextButton*> (child))
                buttons.add (button);

        return buttons;
    }
}

DialogLookAndFeel::DialogLookAndFeel()
{
    setColour (juce::AlertWindow::textColourId, juce::Colour (0xdcd2e1eb));
    setColour (juce::TextEditor::backgroundColourId, juce::Colour (0xff161c22));
    setColour (juce::TextEditor::textColourId, juce::Colour (0xffeff5ff));
    setColour (juce::TextEditor::highlightedTextColourId, juce::Colour (0xffffffff));
    setColour (juce::TextButton::textColourOffId, juce::Colour (0xffeff5ff));
    setColour (juce::TextButton::textColourOnId, juce::Colour (0xffeff5ff));
}

void DialogLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& /*backgroundColour*/,
                                              bool highlighted, bool down)
{
    // Every dialog button wears the same pill, whatever colour it was given.
    TextPill::draw (g, (float) button.getWidth(), (float) button.getHeight(), highlighted, down);
}

juce::Font DialogLookAndFeel::getTextButtonFont (juce::TextButton& /*button*/, int buttonHeight)
{
    return makeFont (juce::jmin (0.9f * (float) buttonHeight, 16.0f), juce::Font::bold);
}

void DialogLookAndFeel::placeButtons (juce::AlertWindow& window)
{
    const auto buttons = getButtonsInAddedOrder (window);

    if (buttons.isEmpty())
        return;

    const auto width = (float) window.getWidth();
    const auto height = (float) window.getHeight();
    const auto y = roundAwayFromZero (0.72f * height);
    const auto buttonHeight = roundAwayFromZero (0.18f * height);

    if (buttons.size() == 1)
    {
        const auto buttonWidth = 0.34f * width;
        buttons[0]->setBounds (roundAwayFromZero ((width - buttonWidth) * 0.5f), y, roundAwayFromZero (buttonWidth), buttonHeight);
        return;
    }

    // A pair centred on the window with a gap of 3 % of its width.
    const auto buttonWidth = 0.3f * width;
    const auto halfGap = 0.015f * width;
    buttons[0]->setBounds (roundAwayFromZero (0.5f * width - buttonWidth - halfGap), y, roundAwayFromZero (buttonWidth), buttonHeight);
    buttons[1]->setBounds (roundAwayFromZero (0.5f * width + halfGap), y, roundAwayFromZero (buttonWidth), buttonHeight);
}

void DialogLookAndFeel::drawAlertBox (juce::Graphics& g, juce::AlertWindow& window, const juce::Rectangle<int>& textArea,
                                      juce::TextLayout& textLayout)
{
    // The window's own layout runs whenever it changes and may move the
    // buttons back; placing them at every paint keeps them where this look
    // wants them.
    placeButtons (window);

    const auto width = (float) window.getWidth();
    const auto height = (float) window.getHeight();
    const juce::Rectangle<float> box (0.0f, 0.0f, width, height);

    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff131415), 0.0f, 0.0f,
                                             juce::Colour (0xff0e0f10), 0.0f, height, false));
    g.fillRoundedRectangle (box, 5.0f);

    g.setColour (juce::Colour (0xffd2e1eb));
    g.drawRoundedRectangle (box, 5.0f, 1.0f);

    const auto area = textArea.toFloat();
    textLayout.draw (g, { area.getX() + (area.getWidth() - textLayout.getWidth()) / 2.0f,
                          area.getY() + 0.1f * area.getHeight(),
                          textLayout.getWidth(),
                          textLayout.getHeight() });
}

juce::Font DialogLookAndFeel::getAlertWindowTitleFont()
{
    return makeFont (20.0f, juce::Font::bold);
}

juce::Font DialogLookAndFeel::getAlertWindowMessageFont()
{
    return makeFont (16.0f);
}
