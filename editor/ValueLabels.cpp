#include "editor/VellicorGUI.h"

// The editable value labels: how a label edits, when its text is rewritten,
// and how a committed text reaches its knob.

juce::TextEditor* VellicorGUI::EditableValueLabel::createEditorComponent()
{
    // The framework's editor takes the label's font and its editing colours;
    // only the justification is ours.
    auto* textEditor = juce::Label::createEditorComponent();
    textEditor->setJustification (juce::Justification::centred);
    return textEditor;
}

void VellicorGUI::EditableValueLabel::textWasEdited()
{
    if (onTextCommitted != nullptr)
        onTextCommitted (getText());
}

void VellicorGUI::configureValueLabel (EditableValueLabel& label, std::function<void (const juce::String&)> onCommit)
{
    label.onTextCommitted = std::move (onCommit);
    label.setJustificationType (juce::Justification::centred);
    // A single click starts editing, and clicking elsewhere commits the typed
    // text rather than dropping it.
    label.setEditable (true, true, false);
    label.setColour (juce::Label::backgroundColourId, juce::Colour (0x00000000));
    label.setColour (juce::Label::outlineColourId, juce::Colour (0x00000000));
    label.setColour (juce::Label::backgroundWhenEditingColourId, juce::Colour (0xff1a1816));
    label.setColour (juce::Label::textWhenEditingColourId, juce::Colour (0xffffecd0));
    label.setColour (juce::Label::outlineWhenEditingColourId, accentBrightColour.withAlpha ((juce::uint8) 0xd9));
    addAndMakeVisible (label);
}

void VellicorGUI::updateValueLabels()
{
    for (auto& row : knobRows())
    {
        const auto value = row.knob.getValue();
        setValueLabelText (row.valueLabel, row.showsDecibels ? formatDecibels (value) : formatPercent (value));
    }
}

void VellicorGUI::setValueLabelText (EditableValueLabel& label, const juce::String& text)
{
    // Leave the text alone while the user is typing in it.
    if (! label.isBeingEdited())
        label.setText (text, juce::dontSendNotification);

    label.setVisible (audioProcessor.isPowerOn());
    label.setColour (juce::Label::textColourId, accentColour);
}

void VellicorGUI::commitValueText (juce::Slider& knob, const juce::String& text)
{
    // The slider snaps to its steps, and its attachment passes the value on
    // to the parameter within this call.
    if (const auto value = typedValue (text, knob.getMinimum(), knob.getMaximum()))
        knob.setValue (*value, juce::sendNotificationSync);

    // Also after a refused text, which the current value then replaces.
    updateValueLabels();
}
