#pragma once

#include "menubar/DialogLookAndFeel.h"
#include "menubar/DisplayResolutionMode.h"
#include "menubar/IconButton.h"
#include "menubar/MenuBarLookAndFeel.h"
#include "menubar/UserPreferences.h"
#include "presets/PresettableProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <optional>

// The strip along the top of the editor: the preset button, which shows the
// current preset and opens the menu of factory and user presets; the save
// button with its dialog; and the gear button with the display-resolution
// menu. It reaches the processor only through its preset interface, which it
// borrows. Every menu and dialog is asynchronous; their results come back
// through a safe pointer and do nothing once the bar is gone.
class MenuBar : public juce::Component,
                public juce::Timer
{
public:
    using ResolutionMode = DisplayResolutionMode;

    MenuBar();
    ~MenuBar() override;

    // Null is allowed: the bar then shows "Presets" and its preset actions do
    // nothing. The label is refreshed at once.
    void setPresettableProcessor (PresettableProcessor* processor);
    void setResolutionModeCallback (std::function<void (ResolutionMode)> callback);

    // Stores the mode and writes it to preferences.xml; the callback is not
    // called. A value outside the four modes is stored but not written.
    void setResolutionMode (ResolutionMode mode);
    ResolutionMode getResolutionMode() const noexcept { return resolutionMode; }
    void saveGraphicsMode (juce::String modeText);

    // Refreshes the preset button's text from the current preset.
    void timerCallback() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    //==============================================================================
    // The preset menu. A result acts on the preset named in the chosen item
    // of the menu last built, and does nothing once that preset is gone.
    void showPresetMenu();
    juce::PopupMenu createPresetMenu();
    juce::PopupMenu::Options getPresetMenuOptions();
    void handlePresetMenuResult (int itemId);

    // The display-resolution menu. A choice is stored, written to
    // preferences.xml and handed to the resolution callback.
    void showDisplayResolutionMenu();
    juce::PopupMenu createDisplayResolutionMenu();
    juce::PopupMenu::Options getDisplayResolutionMenuOptions();
    void handleResolutionMenuResult (int itemId);

    //==============================================================================
    // Dialogs. Each is its own top-level window over the editor; the bar
    // keeps no list of them.
    void showSaveDialog();
    void showRenameDialog (const juce::String& presetName);
    void showDeleteConfirmation (const juce::String& presetName);
    void showMessage (const juce::String& title, const juce::String& message);
    void centreDialogInEditor (juce::AlertWindow& window);

    //==============================================================================
    // What the dialogs do with their answers.
    void savePreset (const juce::String& name);
    void renamePreset (const juce::String& oldName, const juce::String& newName);
    juce::String getDefaultSaveName();
    juce::String makeUniquePresetName (const juce::String& base);
    bool userPresetExists (const juce::String& name);

    //==============================================================================
    IconButton& getPresetButton() noexcept { return presetButton; }
    IconButton& getSaveButton() noexcept { return saveButton; }
    IconButton& getSettingsButton() noexcept { return settingsButton; }
    const MenuBarLookAndFeel& getMenuLookAndFeel() const noexcept { return menuLookAndFeel; }

    static constexpr int labelRefreshIntervalMs = 125;
    static constexpr int messageLifetimeMs = 3000;

private:
    juce::PopupMenu::Options makeMenuOptions (juce::Component& target, int minimumWidth) const;
    void showMenu (juce::PopupMenu menu, const juce::PopupMenu::Options& options,
                   void (MenuBar::*handleResult) (int));

    juce::AlertWindow* createDialogWindow (const juce::String& title, const juce::String& message,
                                           juce::MessageBoxIconType iconType);
    static void addNameField (juce::AlertWindow& window, const juce::String& initialName);
    static void addConfirmAndCancelButtons (juce::AlertWindow& window, const juce::String& confirmText);
    static MenuBar* getBarToActOn (const juce::Component::SafePointer<MenuBar>& bar, int result);
    void showOverwriteQuestion (const juce::String& name, std::function<void (MenuBar&)> overwrite);

    void deletePreset (const juce::String& name);
    // The listed user preset that saving under the name would replace.
    std::optional<juce::String> findPresetSavedOver (const juce::String& name);
    void refreshAndReport (const juce::String& message);

    void releaseLookAndFeelsFromOpenWindows();

    // The names the preset menu last built shows, by position. One preset
    // menu is open at a time: it is modal, so the button cannot open another.
    struct PresetMenuNames
    {
        juce::StringArray factory, user;
    };

    PresettableProcessor* presettableProcessor = nullptr;
    PresetMenuNames presetMenuNames;
    UserPreferences preferences;
    IconButton presetButton { "Preset" };
    IconButton saveButton { "Save" };
    IconButton settingsButton { "Settings" };
    ResolutionMode resolutionMode = ResolutionMode::automatic;
    std::function<void (ResolutionMode)> onResolutionModeChanged;
    MenuBarLookAndFeel menuLookAndFeel;
    DialogLookAndFeel dialogLookAndFeel;
    juce::Colour backgroundColour { 0xff0a0b0c };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MenuBar)
};
