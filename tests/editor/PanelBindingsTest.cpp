/*
 * Drives the panel's controls and checks how they stay bound to the processor's parameters.
 * Simulated drags and clicks go in through MouseActions. ParameterTraffic counts value changes and
 * gesture begins and ends on the parameter under test. Changes from the host side, on the message
 * thread or another thread, must reach the knobs, buttons and value labels. Mode buttons and label
 * visibility only follow the processor after a refresh, so those checks run the message loop until
 * the expected state appears.
 */
#include "tests/editor/support/MouseActions.h"
#include "tests/editor/support/OpenEditor.h"
#include "tests/editor/support/ParameterTraffic.h"
#include "tests/support/ParameterChangeProbe.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
    // Looks the parameter up by its id and dereferences the result directly.
    juce::RangedAudioParameter& parameter (VellicorAudioProcessor& processor, const char* id)
    {
        return *processor.parameters.getParameter (id);
    }

    // True only when the button for the given mode is on and the other two are off. Mode 0 is
    // CLEAN, 1 is ROCK and 2 is MODERN.
    bool isShowingModeButton (VellicorGUI& panel, int mode)
    {
        return panel.cleanButton.getToggleState() == (mode == 0)
            && panel.rockButton.getToggleState() == (mode == 1)
            && panel.modernButton.getToggleState() == (mode == 2);
    }
}

TEST (PanelBindings, DraggingAKnobMovesItsParameterInsideOneGesture)
{
    OpenEditor open;
    auto& panel = open.panel();

    // Worked values: 50 pixels up on Tight is 0.2 of the range, so 3 + 4.8 = 7.8. Width's range is
    // 200, so 25 pixels down takes 120 − 20 = 100. Output's 500 pixels are twice the whole range,
    // so the value stops at its top, 12.
    const struct { juce::Slider& knob; const char* id; float pixelsUp; float expected; } drags[] {
        // 250 pixels cover the whole range.
        { panel.tightSlider, ParameterIds::tight, 50.0f, 3.0f + 24.0f * 0.2f },
        { panel.widthSlider, ParameterIds::width, -25.0f, 120.0f - 200.0f * 0.1f },
        { panel.outputSlider, ParameterIds::output, 500.0f, 12.0f },
    };

    for (const auto& drag : drags)
    {
        SCOPED_TRACE (drag.id);
        ParameterTraffic traffic (parameter (open.processor, drag.id));

        MouseActions::dragUp (drag.knob, drag.pixelsUp);

        EXPECT_NEAR (open.processor.getParameterValue (drag.id), drag.expected, 0.01f);
        // One drag has to come as exactly one begin and end pair, however many value changes it
        // carries.
        EXPECT_EQ (traffic.gestureBegins, 1);
        EXPECT_EQ (traffic.gestureEnds, 1);
        EXPECT_GE (traffic.valueChanges, 1);
    }
}

TEST (PanelBindings, ParameterChangesFromTheHostMoveTheKnobs)
{
    OpenEditor open;
    // No message loop runs between the host's change and these reads.
    open.processor.setParameterValue (ParameterIds::room, 80.0f);
    open.processor.setParameterValue (ParameterIds::tight, -6.5f);

    EXPECT_DOUBLE_EQ (open.panel().roomSlider.getValue(), 80.0);
    EXPECT_DOUBLE_EQ (open.panel().tightSlider.getValue(), -6.5);
}

TEST (PanelBindings, AModeClickWritesTheModeWithoutAGestureAndTheNextRefreshSelectsItsButton)
{
    OpenEditor open;
    auto& panel = open.panel();
    ParameterTraffic traffic (parameter (open.processor, ParameterIds::mode));

    const struct { juce::TextButton& button; int mode; } clicks[] {
        { panel.modernButton, 2 }, { panel.cleanButton, 0 }, { panel.rockButton, 1 },
    };

    for (const auto& click : clicks)
    {
        SCOPED_TRACE (click.button.getButtonText());
        MouseActions::click (click.button);

        EXPECT_EQ (open.processor.getModeIndex(), click.mode);
        // The button does not toggle itself; the refresh does it.
        EXPECT_FALSE (click.button.getToggleState());
        EXPECT_TRUE (runMessageLoopUntil ([&] { return isShowingModeButton (panel, click.mode); }));
    }

    // One value change per click, three in all, and no gesture around any of them.
    EXPECT_EQ (traffic.valueChanges, 3);
    EXPECT_EQ (traffic.gestureBegins, 0);
    EXPECT_EQ (traffic.gestureEnds, 0);
}

TEST (PanelBindings, NoModeButtonIsSelectedUntilTheFirstRefreshShowsTheCurrentMode)
{
    OpenEditor open;
    auto& panel = open.panel();

    // Before any message has been dispatched, no mode button is on. The first refresh then shows
    // the default mode, ROCK (index 1).
    EXPECT_FALSE (panel.cleanButton.getToggleState() || panel.rockButton.getToggleState() || panel.modernButton.getToggleState());
    EXPECT_TRUE (runMessageLoopUntil ([&] { return isShowingModeButton (panel, 1); }));

    // A mode set by host automation shows within a refresh, too.
    open.processor.setParameterValue (ParameterIds::mode, 2.0f);
    EXPECT_TRUE (runMessageLoopUntil ([&] { return isShowingModeButton (panel, 2); }));
}

TEST (PanelBindings, OneClickOnThePowerButtonFlipsPowerOnceWithoutAGesture)
{
    OpenEditor open;
    auto& powerButton = open.panel().powerButton;
    ASSERT_TRUE (open.processor.isPowerOn());
    ASSERT_TRUE (powerButton.getToggleState());

    // Power starts on, so three clicks take it off, on and off again. A fresh traffic counter and
    // probe are made for each click.
    for (const auto expectedOn : { false, true, false })
    {
        SCOPED_TRACE (expectedOn ? "switching on" : "switching off");
        ParameterTraffic traffic (parameter (open.processor, ParameterIds::power));
        int powerChanges = 0;
        // Counts only notifications whose id is power; other parameters' changes add nothing.
        ParameterChangeProbe probe (open.processor, [&] (const juce::String& id) { powerChanges += id == ParameterIds::power; });

        MouseActions::click (powerButton);

        EXPECT_EQ (open.processor.isPowerOn(), expectedOn);
        EXPECT_EQ (powerButton.getToggleState(), expectedOn);
        // The stored value changes once, so the processor hears of it once.
        EXPECT_EQ (powerChanges, 1);
        EXPECT_EQ (traffic.gestureBegins, 0);
        EXPECT_EQ (traffic.gestureEnds, 0);
    }
}

TEST (PanelBindings, OpeningTheEditorLeavesThePowerAsItWas)
{
    for (const auto powerOn : { true, false })
    {
        VellicorAudioProcessor processor;
        processor.setParameterValue (ParameterIds::power, powerOn ? 1.0f : 0.0f);

        std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
        // The editor is built here without OpenEditor, so the panel is found as child 0, the index
        // EditorWindowTest checks.
        auto* panel = dynamic_cast<VellicorGUI*> (editor->getChildComponent (0));
        ASSERT_NE (panel, nullptr);

        EXPECT_EQ (processor.isPowerOn(), powerOn);
        EXPECT_EQ (panel->powerButton.getToggleState(), powerOn);

        // The processor is told the editor is going before the unique_ptr deletes it at the end of
        // the iteration.
        processor.editorBeingDeleted (editor.get());
    }
}

TEST (PanelBindings, PowerSwitchedByTheHostOnItsAudioThreadStaysSwitched)
{
    OpenEditor open;
    auto& powerButton = open.panel().powerButton;

    for (const auto on : { false, true, false })
    {
        SCOPED_TRACE (on ? "switched on" : "switched off");

        // Automation reaches the parameter on the host's audio thread; the
        // attachment carries it over to the button later, on the message
        // thread.
        std::thread audioThread ([&] { parameter (open.processor, ParameterIds::power).setValueNotifyingHost (on ? 1.0f : 0.0f); });
        // Joined before the message loop runs, so the value has already been written when the wait
        // for the button starts.
        audioThread.join();

        EXPECT_TRUE (runMessageLoopUntil ([&] { return powerButton.getToggleState() == on; }));
        EXPECT_EQ (open.processor.isPowerOn(), on);
    }
}

TEST (PanelBindings, TheModeButtonsStillChangeTheModeWhileThePowerIsOff)
{
    OpenEditor open;
    // Power is switched off first; the click that follows must still write the mode.
    open.processor.setParameterValue (ParameterIds::power, 0.0f);

    MouseActions::click (open.panel().cleanButton);

    EXPECT_EQ (open.processor.getModeIndex(), 0);
}

TEST (PanelBindings, ValueLabelsHideWhileThePowerIsOffAndReturnWithCurrentValues)
{
    OpenEditor open;
    auto& panel = open.panel();
    const auto labels = open.valueLabels();
    const auto allVisible = [&] (bool visible)
    {
        return std::all_of (labels.begin(), labels.end(), [visible] (auto* label) { return label->isVisible() == visible; });
    };

    // Before any change the labels show the defaults, 3 dB for Tight and 120% for Width.
    ASSERT_TRUE (allVisible (true));
    EXPECT_EQ (panel.tightValueLabel.getText(), "+3.0 dB");
    EXPECT_EQ (panel.widthValueLabel.getText(), "120%");

    open.processor.setParameterValue (ParameterIds::power, 0.0f);
    EXPECT_TRUE (runMessageLoopUntil ([&] { return allVisible (false); }));

    // These values change while the labels are hidden. When the labels return they must show the
    // new values, Width with its two decimals.
    open.processor.setParameterValue (ParameterIds::tight, -4.3f);
    open.processor.setParameterValue (ParameterIds::width, 25.37f);
    open.processor.setParameterValue (ParameterIds::power, 1.0f);
    EXPECT_TRUE (runMessageLoopUntil ([&] { return allVisible (true); }));
    EXPECT_EQ (panel.tightValueLabel.getText(), "-4.3 dB");
    EXPECT_EQ (panel.widthValueLabel.getText(), "25.37%");
}
