#pragma once

#include "editor/VellicorAudioProcessorEditor.h"
#include "editor/VellicorGUI.h"
#include "processor/VellicorAudioProcessor.h"
#include "tests/support/MessageLoop.h"

#include <memory>

// A processor with its editor open, as a host opens it. The panel is the
// editor's child; tests reach its controls through it.
struct OpenEditor
{
    OpenEditor()
        : editor (dynamic_cast<VellicorAudioProcessorEditor*> (processor.createEditorIfNeeded()))
    {
    }

    ~OpenEditor()
    {
        processor.editorBeingDeleted (editor.get());
    }

    VellicorGUI& panel() const
    {
        for (auto* child : editor->getChildren())
            if (auto* gui = dynamic_cast<VellicorGUI*> (child))
                return *gui;

        throw std::logic_error ("the editor holds no panel");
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
