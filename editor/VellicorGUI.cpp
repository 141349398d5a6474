#include "editor/VellicorGUI.h"

#include "processor/ParameterIds.h"

VellicorGUI::VellicorGUI (VellicorAudioProcessor& processor)
    : audioProcessor (processor)
{
    // The panel paints every one of its pixels, so whatever lies behind it
    // (the editor, the host's window) is left out of its 33 ms repaints.
    setOpaque (true);

    for (auto& row : knobRows())
    {
        row.knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        row.knob.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        row.knob.setLookAndFeel (&rotaryLookAndFeel);
        addAndMakeVisible (row.knob);
    }

    for (auto& row : knobRows())
        configureValueLabel (row.valueLabel, [this, &knob = row.knob] (const juce::String& text)
                                             { commitValueText (knob, text); });

    for (auto* button : modeButtons())
    {
        button->setLookAndFeel (&modeButtonLookAndFeel);
        button->setClickingTogglesState (false);
        addAndMakeVisible (*button);
    }

    // It paints itself, so it keeps the default look-and-feel.
    addAndMakeVisible (powerButton);

    for (auto& row : knobRows())
        row.attachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (
            audioProcessor.parameters, row.parameterId, row.knob);

    // The attachment sets the button from "power" with a click notification,
    // at once on the message thread, or later from any other.
    powerAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (
        audioProcessor.parameters, ParameterIds::power, powerButton);

    cleanButton.onClick = [this] { modeButtonClicked (0); };
    rockButton.onClick = [this] { modeButtonClicked (1); };
    modernButton.onClick = [this] { modeButtonClicked (2); };
    powerButton.onClick = [this] { powerButtonClicked(); };

    cleanButton.setButtonText ("CLEAN");
    rockButton.setButtonText ("ROCK");
    modernButton.setButtonText ("MODERN");

    updateValueLabels();
    startTimer (33);
}

VellicorGUI::~VellicorGUI()
{
    for (auto& row : knobRows())
        row.knob.setLookAndFeel (nullptr);

    for (auto* button : modeButtons())
        button->setLookAndFeel (nullptr);
}

std::array<VellicorGUI::KnobRow, 9> VellicorGUI::knobRows()
{
    return { {
        { ParameterIds::tight,  tightSlider,  tightValueLabel,  tightAttachment,  true },
        { ParameterIds::body,   bodySlider,   bodyValueLabel,   bodyAttachment,   true },
        { ParameterIds::bite,   biteSlider,   biteValueLabel,   biteAttachment,   true },
        { ParameterIds::fizz,   fizzSlider,   fizzValueLabel,   fizzAttachment,   true },
        { ParameterIds::air,    airSlider,    airValueLabel,    airAttachment,    true },
        { ParameterIds::width,  widthSlider,  widthValueLabel,  widthAttachment,  false },
        { ParameterIds::room,   roomSlider,   roomValueLabel,   roomAttachment,   false },
        { ParameterIds::mix,    mixSlider,    mixValueLabel,    mixAttachment,    false },
        { ParameterIds::output, outputSlider, outputValueLabel, outputAttachment, true },
    } };
}

std::array<juce::TextButton*, 3> VellicorGUI::modeButtons()
{
    return { &cleanButton, &rockButton, &modernButton };
}

// The mode buttons have no attachment: a click writes the mode straight to
// the host, without a change gesture, and the button shows it from the next
// refresh on.
void VellicorGUI::modeButtonClicked (int mode)
{
    if (auto* parameter = audioProcessor.parameters.getParameter (ParameterIds::mode))
        parameter->setValueNotifyingHost (parameter->convertTo0to1 ((float) mode));
}

// Only the user's clicks flip the power. The attachment also runs this, by
// its click notification, whenever it sets the button from "power": right
// after the write below, and later, on the message thread, for a change made
// elsewhere (host automation on the audio thread, or the first update when
// the editor was built off the framework's message thread, as a Linux host
// may do). Those runs must leave "power" as it now is.
void VellicorGUI::powerButtonClicked()
{
    if (powerButton.isAnnouncingToggleChange())
        return;

    const auto wasOn = audioProcessor.isPowerOn();

    if (auto* parameter = audioProcessor.parameters.getParameter (ParameterIds::power))
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (wasOn ? 0.0f : 1.0f));
}

void VellicorGUI::timerCallback()
{
    const auto mode = audioProcessor.getModeIndex();
    cleanButton.setToggleState (mode == 0, juce::dontSendNotification);
    rockButton.setToggleState (mode == 1, juce::dontSendNotification);
    modernButton.setToggleState (mode == 2, juce::dontSendNotification);

    updateValueLabels();
    repaint();
}
