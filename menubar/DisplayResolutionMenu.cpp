/*
 * Builds the gear button's display-resolution menu, one item per mode with the current mode
 * ticked, and turns the chosen item back into a mode that is set at once and then passed to the
 * change callback.
 */
#include "menubar/MenuBar.h"

juce::PopupMenu MenuBar::createDisplayResolutionMenu()
{
    juce::PopupMenu menu;
    menu.setLookAndFeel (&menuLookAndFeel);
    menu.addSectionHeader (DisplayResolution::menuSectionHeader);

    for (const auto mode : DisplayResolution::allModes)
        menu.addItem (DisplayResolution::getMenuItemId (mode), DisplayResolution::getMenuItemText (mode),
                      true, mode == resolutionMode);

    return menu;
}

juce::PopupMenu::Options MenuBar::getDisplayResolutionMenuOptions()
{
    return makeMenuOptions (settingsButton, DisplayResolution::getMenuMinimumWidth ((float) getHeight()));
}

void MenuBar::showDisplayResolutionMenu()
{
    // The menu's sizes follow the bar's current height, so they are set again at each showing.
    menuLookAndFeel.setSizesFromHeight ((float) getHeight());
    showMenu (createDisplayResolutionMenu(), getDisplayResolutionMenuOptions(), &MenuBar::handleResolutionMenuResult);
}

void MenuBar::handleResolutionMenuResult (int itemId)
{
    const auto mode = DisplayResolution::decodeMenuResult (itemId);

    // A dismissed menu or an id from another menu leaves the current mode untouched.
    if (! mode.has_value())
        return;

    // Written at once, so the next editor opens with the user's choice.
    setResolutionMode (*mode);

    if (onResolutionModeChanged)
        onResolutionModeChanged (*mode);
}
