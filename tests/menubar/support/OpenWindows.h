#pragma once

#include "tests/support/MessageLoop.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// Finds and answers the dialog windows and popup menus that the menu bar
// opens on the desktop, as a user would see them.
namespace OpenWindows
{
    inline std::vector<juce::AlertWindow*> alertWindows()
    {
        std::vector<juce::AlertWindow*> windows;
        auto& desktop = juce::Desktop::getInstance();

        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* window = dynamic_cast<juce::AlertWindow*> (desktop.getComponent (i)))
                windows.push_back (window);

        return windows;
    }

    inline juce::AlertWindow* findAlertWindow (const juce::String& title)
    {
        for (auto* window : alertWindows())
            if (window->getName() == title)
                return window;

        return nullptr;
    }

    // The window with this title once it has opened; null if it does not
    // open within the bounded wait.
    inline juce::AlertWindow* waitForAlertWindow (const juce::String& title)
    {
        runMessageLoopUntil ([&] { return findAlertWindow (title) != nullptr; });
        return findAlertWindow (title);
    }

    inline bool waitUntilClosed (const juce::String& title, int timeoutMs = 5000)
    {
        return runMessageLoopUntil ([&] { return findAlertWindow (title) == nullptr; }, timeoutMs);
    }

    // The window's message as its accessible description holds it, after
    // the title and a full stop.
    inline juce::String messageOf (const juce::AlertWindow& window)
    {
        return window.getDescription().fromFirstOccurrenceOf (window.getName() + ". ", false, false);
    }

    inline std::vector<juce::TextButton*> buttonsOf (juce::AlertWindow& window)
    {
        std::vector<juce::TextButton*> buttons;

        for (auto* child : window.getChildren())
            if (auto* button = dynamic_cast<juce::TextButton*> (child))
                buttons.push_back (button);

        return buttons;
    }

    // Clicks the button and waits until the window has gone.
    inline bool answer (const juce::String& title, const juce::String& buttonText)
    {
        auto* window = waitForAlertWindow (title);

        if (window == nullptr)
            return false;

        window->triggerButtonClick (buttonText);
        return waitUntilClosed (title);
    }

    // Types a name into the dialog's field and confirms it.
    inline bool enterName (const juce::String& title, const juce::String& name, const juce::String& confirmText)
    {
        auto* window = waitForAlertWindow (title);

        if (window == nullptr || window->getTextEditor ("presetName") == nullptr)
            return false;

        window->getTextEditor ("presetName")->setText (name);
        return answer (title, confirmText);
    }

    // Closes whatever a test left open, so the next one starts clean.
    inline void closeAll()
    {
        juce::PopupMenu::dismissAllActiveMenus();

        for (auto* window : alertWindows())
            window->exitModalState (0);

        runMessageLoopUntil ([] { return alertWindows().empty(); });
    }

    inline juce::Component* findPopupMenuWindow()
    {
        auto& desktop = juce::Desktop::getInstance();

        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* component = desktop.getComponent (i); component->getName() == "menu")
                return component;

        return nullptr;
    }
}
