/*
 * Drives the knobs' value labels through their in-place text editor: a click opens it and a key
 * press ends it. The tests then check the parameter value and the label text that result. Each
 * test opens its own editor in a window, because clicks are only taken inside one. The cases cover
 * clamping to a range, unit suffixes, text with no number, Escape, the periodic refresh during
 * typing, and how the editor looks.
 */
#include "tests/editor/support/MouseActions.h"
#include "tests/editor/support/OpenEditor.h"

#include <gtest/gtest.h>

namespace
{
    // Opens the label's in-place editor with a click, as a user does.
    juce::TextEditor* startEditing (juce::Label& label)
    {
        // The result is null when the click started no edit, so callers check for it.
        MouseActions::click (label);
        return label.getCurrentTextEditor();
    }

    // Types the text over the selected old one and presses Return or Escape;
    // the editor acts on the key through the message loop. The typing itself
    // sends no change message: without keyboard focus (no window manager
    // hands it out here) the label would take that as the end of the edit.
    bool typeAndPress (juce::Label& label, const juce::String& text, int keyCode)
    {
        // This is a SafePointer because ending the edit can delete the text editor while the
        // message loop runs.
        juce::Component::SafePointer<juce::TextEditor> editor (startEditing (label));

        if (editor == nullptr)
            return false;

        editor->setText (text, false);
        editor->keyPressed (juce::KeyPress (keyCode));
        // Waits until the label has left editing, which shows the key was handled. The result is
        // false if that never happens.
        return runMessageLoopUntil ([&label] { return ! label.isBeingEdited(); });
    }
}

TEST (ValueLabelEditing, ATypedValueIsClampedSetOnTheKnobAndShownFormatted)
{
    struct Case
    {
        const char* typed;
        const char* id;
        float expectedValue;
        const char* expectedText;
    };

    // The expected values trace the reading. "-20 dB" clamps to -12 and "150 %" to 100. "1 2"
    // gives 12, so the inner space is dropped. "3,5" gives 3, so the comma ends the number. "1e1"
    // gives 10. "abc" sets mix to 0. "inf" clamps to 12, the top of air's range.
    const Case cases[] {
        { "6", ParameterIds::tight, 6.0f, "+6.0 dB" },
        { "-20 dB", ParameterIds::tight, -12.0f, "-12.0 dB" },
        { "150 %", ParameterIds::room, 100.0f, "100%" },
        { "3 db", ParameterIds::body, 3.0f, "+3.0 dB" },
        { "1 2", ParameterIds::output, 12.0f, "+12.0 dB" },
        { "3,5", ParameterIds::fizz, 3.0f, "+3.0 dB" },
        { "1e1", ParameterIds::width, 10.0f, "10%" },
        { "abc", ParameterIds::mix, 0.0f, "0%" },
        { "inf", ParameterIds::air, 12.0f, "+12.0 dB" },
        { "12.345", ParameterIds::width, 12.35f, "12.35%" },  // snapped to the 0.01 steps
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String ("typed '") + c.typed + "' for " + c.id);
        // A fresh editor for each case, so no value typed in an earlier case carries over.
        OpenEditor open;
        ASSERT_TRUE (open.showInWindow());
        auto& label = open.valueLabelOf (c.id);

        ASSERT_TRUE (typeAndPress (label, c.typed, juce::KeyPress::returnKey));
        // The tolerance covers the float result of snapping, such as 12.345 becoming 12.35.
        EXPECT_NEAR (open.processor.getParameterValue (c.id), c.expectedValue, 1.0e-4f);
        EXPECT_EQ (label.getText(), c.expectedText);
    }
}

TEST (ValueLabelEditing, ATextWithNothingToReadChangesNothingAndShowsTheCurrentValueAgain)
{
    for (const auto* typed : { "", "dB", " % ", "nan", "-NaN dB" })
    {
        SCOPED_TRACE (juce::String ("typed '") + typed + "'");
        OpenEditor open;
        ASSERT_TRUE (open.showInWindow());
        // Set first, so the checks can tell a kept value from one the typed text produced.
        open.processor.setParameterValue (ParameterIds::bite, -2.5f);
        auto& label = open.valueLabelOf (ParameterIds::bite);

        ASSERT_TRUE (typeAndPress (label, typed, juce::KeyPress::returnKey));
        EXPECT_EQ (open.processor.getParameterValue (ParameterIds::bite), -2.5f);
        // The label must show the current value again, not the rejected text.
        EXPECT_EQ (label.getText(), "-2.5 dB");
    }
}

TEST (ValueLabelEditing, EscapeDropsTheTypedText)
{
    OpenEditor open;
    ASSERT_TRUE (open.showInWindow());
    auto& label = open.valueLabelOf (ParameterIds::mix);

    ASSERT_TRUE (typeAndPress (label, "10", juce::KeyPress::escapeKey));
    // 70 is mix's value in a fresh editor, and after Escape both the value and the text must stay
    // at it.
    EXPECT_EQ (open.processor.getParameterValue (ParameterIds::mix), 70.0f);
    EXPECT_EQ (label.getText(), "70%");
}

TEST (ValueLabelEditing, TheRefreshLeavesTheTextBeingTypedAlone)
{
    OpenEditor open;
    ASSERT_TRUE (open.showInWindow());
    auto& label = open.valueLabelOf (ParameterIds::tight);
    juce::Component::SafePointer<juce::TextEditor> editor (startEditing (label));
    ASSERT_NE (editor, nullptr);
    editor->setText ("7", false);

    // The parameter changes under the open edit, and two waits make sure at least one refresh runs
    // wholly after the change.
    open.processor.setParameterValue (ParameterIds::tight, -1.0f);
    ASSERT_TRUE (open.waitForRefresh());
    ASSERT_TRUE (open.waitForRefresh());

    ASSERT_TRUE (label.isBeingEdited());
    // The refresh must neither end the edit nor replace the text being typed.
    EXPECT_EQ (editor->getText(), "7");
}

TEST (ValueLabelEditing, TheInPlaceEditorTakesTheLabelsFontAndEditingColours)
{
    OpenEditor open;
    ASSERT_TRUE (open.showInWindow());
    auto& label = open.valueLabelOf (ParameterIds::width);
    auto* editor = startEditing (label);
    ASSERT_NE (editor, nullptr);

    EXPECT_EQ (editor->getFont(), label.getFont());
    // The editor is centred like the label, and its text at the start of the edit is width's full
    // formatted value, "120%" in a fresh editor.
    EXPECT_EQ (editor->getJustificationType(), juce::Justification (juce::Justification::centred));
    EXPECT_EQ (editor->findColour (juce::TextEditor::backgroundColourId), juce::Colour (0xff1a1816));
    EXPECT_EQ (editor->findColour (juce::TextEditor::textColourId), juce::Colour (0xffffecd0));
    EXPECT_EQ (editor->findColour (juce::TextEditor::focusedOutlineColourId), juce::Colour (0xd9ffc03a));
    EXPECT_EQ (editor->getText(), "120%");
}
