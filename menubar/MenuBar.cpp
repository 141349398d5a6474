#include "menubar/MenuBar.h"
#include "menubar/MenuBarLayout.h"
#include "menubar/PresetButtonLabel.h"

MenuBar::MenuBar()
{
    // The bar fills every one of its pixels, so the preset button's label
    // refresh repaints the bar under the button and nothing behind it.
    setOpaque (true);

    presetButton.setDisplayText (makePresetButtonLabel ("Presets"));
    saveButton.setDisplayText ("Save");
    settingsButton.setDisplayText ({});
    settingsButton.setIconType (IconButton::gearIcon);

    addAndMakeVisible (presetButton);
    addAndMakeVisible (saveButton);
    addAndMakeVisible (settingsButton);

    presetButton.onClick = [this] { showPresetMenu(); };
    saveButton.onClick = [this] { showSaveDialog(); };
    settingsButton.onClick = [this] { showDisplayResolutionMenu(); };

    startTimer (labelRefreshIntervalMs);
}

MenuBar::~MenuBar()
{
    stopTimer();
    releaseLookAndFeelsFromOpenWindows();
}

void MenuBar::releaseLookAndFeelsFromOpenWindows()
{
    // Dialogs, and menus until the framework's next tick, may outlive the
    // bar. The framework wants no look-and-feel deleted while a component
    // still uses it, so those windows go back to its default look first.
    auto& desktop = juce::Desktop::getInstance();

    for (int i = desktop.getNumComponents(); --i >= 0;)
    {
        if (auto* window = desktop.getComponent (i))
        {
            auto& windowLook = window->getLookAndFeel();

            if (&windowLook == &menuLookAndFeel || &windowLook == &dialogLookAndFeel)
                window->setLookAndFeel (nullptr);
        }
    }
}

void MenuBar::setPresettableProcessor (PresettableProcessor* processor)
{
    presettableProcessor = processor;
    timerCallback();
}

void MenuBar::setResolutionModeCallback (std::function<void (ResolutionMode)> callback)
{
    onResolutionModeChanged = std::move (callback);
}

void MenuBar::setResolutionMode (ResolutionMode mode)
{
    resolutionMode = mode;

    if (DisplayResolution::isKnownMode (mode))
        saveGraphicsMode (DisplayResolution::getStoredText (mode));
}

void MenuBar::saveGraphicsMode (juce::String modeText)
{
    // A setting that cannot be written only costs the user the choice next
    // time; there is nothing useful to tell them.
    preferences.saveGraphicsMode (modeText);
}

void MenuBar::timerCallback()
{
    const auto displayName = presettableProcessor != nullptr ? presettableProcessor->getCurrentPresetDisplayName()
                                                             : juce::String ("Presets");
    presetButton.setDisplayText (makePresetButtonLabel (displayName));
}

void MenuBar::paint (juce::Graphics& g)
{
    g.setColour (backgroundColour);
    g.fillRect (getLocalBounds());
}

void MenuBar::resized()
{
    menuLookAndFeel.setSizesFromHeight ((float) getHeight());

    const auto layout = MenuBarLayout::forSize (getWidth(), getHeight());
    presetButton.setBounds (layout.presetButton);
    saveButton.setBounds (layout.saveButton);
    settingsButton.setBounds (layout.settingsButton);
    settingsButton.setCustomIconSize (layout.settingsIconSize, layout.settingsIconSize);
}

juce::PopupMenu::Options MenuBar::makeMenuOptions (juce::Component& target, int minimumWidth) const
{
    return juce::PopupMenu::Options()
               .withTargetComponent (&target)
               .withMinimumWidth (minimumWidth)
               .withStandardItemHeight (menuLookAndFeel.getItemHeight());
}

void MenuBar::showMenu (juce::PopupMenu menu, const juce::PopupMenu::Options& options,
                        void (MenuBar::*handleResult) (int))
{
    menu.showMenuAsync (options, juce::ModalCallbackFunction::create ([bar = juce::Component::SafePointer<MenuBar> (this),
                                                                       handleResult] (int itemId)
    {
        // A choice arriving after the editor closed finds no bar and does nothing.
        if (bar != nullptr)
            (bar.getComponent()->*handleResult) (itemId);
    }));
}
