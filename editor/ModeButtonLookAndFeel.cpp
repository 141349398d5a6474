#include "editor/VellicorGUI.h"

#include "editor/Fonts.h"

// A mode button is drawn as selected only while its toggle state is on and
// the power is on; hovering or pressing a selected button changes nothing.
// The framework passes "highlighted" for a held button too.

bool VellicorGUI::ModeButtonLookAndFeel::isSelected (const juce::Button& button) const
{
    return owner.audioProcessor.isPowerOn() && button.getToggleState();
}

void VellicorGUI::ModeButtonLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    const auto width = (float) button.getWidth();
    const auto height = (float) button.getHeight();
    const juce::Rectangle<float> area (0.5f, 0.5f, std::max (0.0f, width - 1.0f), std::max (0.0f, height - 1.0f));
    const auto selected = isSelected (button);

    const auto base = selected                      ? owner.accentColour.darker (0.45f)
                      : shouldDrawButtonAsDown      ? juce::Colour (0xff252525)
                      : shouldDrawButtonAsHighlighted ? juce::Colour (0xff1b1b1b)
                                                      : juce::Colour (0xff101010);

    g.setGradientFill (juce::ColourGradient (base.brighter (0.1f), 0.5f, 0.5f,
                                             base.darker (0.15f), 0.5f, 0.5f + (height - 1.0f), false));
    g.fillRoundedRectangle (area, 8.0f);

    g.setColour (selected                        ? owner.accentBrightColour
                 : shouldDrawButtonAsHighlighted ? juce::Colour (0x2affffff)
                                                 : juce::Colour (0x1cffffff));
    g.drawRoundedRectangle (area, 8.0f, 1.0f);
}

void VellicorGUI::ModeButtonLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto selected = isSelected (button);

    // The text stays bold on the button of the current mode while the power
    // is off, though it loses its colour.
    g.setColour (selected ? owner.accentBrightColour.brighter (0.1f) : juce::Colour (0xffa6a29c));
    g.setFont (makeFont (16.5f * owner.getUiScale(), button.getToggleState() ? juce::Font::bold : juce::Font::plain));
    g.drawFittedText (button.getButtonText(), 0, 0, button.getWidth(), button.getHeight(),
                      juce::Justification::centred, 1, 0.0f);
}
