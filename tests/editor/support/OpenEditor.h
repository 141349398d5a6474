#pragma once

#include "editor/VellicorAudioProcessorEditor.h"
#include "editor/VellicorGUI.h"
#include "menubar/MenuBar.h"
#include "processor/ParameterIds.h"
#include "processor/VellicorAudioProcessor.h"
#include "tests/support/MessageLoop.h"

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>

// A processor with its editor open, as a host opens it. The panel and the
// menu bar are the editor's children; tests reach their controls through
// them.
struct OpenEditor
{
    OpenEditor() : OpenEditor ([] (VellicorAudioProcessor&) {}) {}

    // Brings the processor into a state before the editor opens on it.
    explicit OpenEditor (const std::function<void (VellicorAudioProcessor&)>& beforeOpening)
        : editor ((beforeOpening (processor),
                   dynamic_cast<VellicorAudioProcessorEditor*> (processor.createEditorIfNeeded())))
    {
    }

    ~OpenEditor()
    {
        if (editor->isOnDesktop())
            editor->removeFromDesktop();

        processor.editorBeingDeleted (editor.get());
    }

    VellicorGUI& panel() const
    {
        for (auto* child : editor->getChildren())
            if (auto* gui = dynamic_cast<VellicorGUI*> (child))
                return *gui;

        throw std::logic_error ("the editor holds no panel");
    }

    MenuBar& menuBar() const
    {
        for (auto* child : editor->getChildren())
            if (auto* bar = dynamic_cast<MenuBar*> (child))
                return *bar;

        throw std::logic_error ("the editor holds no menu bar");
    }

    // Puts the editor in a window of its own on the (virtual) screen, as a
    // host does; clicks are only taken inside a window.
    bool showInWindow()
    {
        editor->addToDesktop (0);
        editor->setVisible (true);
        // Clicks count once the window is mapped and the pointer could reach it.
        return runMessageLoopUntil ([this] { return editor->isShowing() && editor->contains (editor->getLocalBounds().getCentre()); });
    }

    // The nine value labels, in the order tight .. air, width .. output.
    std::array<VellicorGUI::EditableValueLabel*, 9> valueLabels() const
    {
        auto& gui = panel();
        return { &gui.tightValueLabel, &gui.bodyValueLabel, &gui.biteValueLabel, &gui.fizzValueLabel, &gui.airValueLabel,
                 &gui.widthValueLabel, &gui.roomValueLabel, &gui.mixValueLabel, &gui.outputValueLabel };
    }

    VellicorGUI::EditableValueLabel& valueLabelOf (const juce::String& parameterId) const
    {
        // The knobs' parameters follow "power" and "mode" in host order.
        for (size_t i = 2; i < ParameterIds::inHostOrder.size(); ++i)
            if (parameterId == ParameterIds::inHostOrder[i])
                return *valueLabels()[i - 2];

        throw std::logic_error ("no value label for " + parameterId.toStdString());
    }

    // Lets the panel's 33 ms refresh run at least once.
    bool waitForRefresh()
    {
        auto& gui = panel();
        gui.cleanButton.setToggleState (false, juce::dontSendNotification);
        gui.rockButton.setToggleState (false, juce::dontSendNotification);
        gui.modernButton.setToggleState (false, juce::dontSendNotification);

        return runMessageLoopUntil ([&gui]
        {
            return gui.cleanButton.getToggleState() || gui.rockButton.getToggleState() || gui.modernButton.getToggleState();
        });
    }

    VellicorAudioProcessor processor;
    std::unique_ptr<VellicorAudioProcessorEditor> editor;
};
