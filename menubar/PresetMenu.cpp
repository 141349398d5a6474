/*
 * Builds the preset menu, shows it and acts on the chosen item. While building, createPresetMenu
 * copies the factory and user name lists into presetMenuNames. Each item id, made by
 * PresetMenuIds, carries an action and a list position. handlePresetMenuResult decodes the id and
 * reads the name from that copy, so a result refers to what the menu showed. Factory items load at
 * once. Each user preset gets a sub-menu: Load acts at once, while Rename and Delete open dialogs.
 */
#include "menubar/MenuBar.h"
#include "menubar/PresetMenuIds.h"

using PresetMenuIds::Action;

juce::PopupMenu MenuBar::createPresetMenu()
{
    juce::PopupMenu menu;
    menu.setLookAndFeel (&menuLookAndFeel);
    // The copy is cleared first, so a menu built without a processor leaves no old names for a
    // late result to hit.
    presetMenuNames = {};

    if (presettableProcessor == nullptr)
        return menu;

    // The name without its modified mark: a factory preset stays ticked
    // while the user tweaks it.
    const auto current = presettableProcessor->getCurrentPresetName();
    const auto currentIsUser = presettableProcessor->isCurrentPresetUser();

    menu.addSectionHeader ("Factory Presets");

    const auto& factoryNames = presetMenuNames.factory = presettableProcessor->getFactoryPresetNames();

    // Only the first maximumFactoryPresets names get items. The tick needs a non-user current
    // preset, so a user preset named like a factory one ticks nothing.
    for (int i = 0; i < juce::jmin (factoryNames.size(), PresetMenuIds::maximumFactoryPresets); ++i)
        menu.addItem (PresetMenuIds::getFactoryItemId (i), factoryNames[i], true,
                      ! currentIsUser && factoryNames[i] == current);

    const auto& userNames = presetMenuNames.user = presettableProcessor->getUserPresetNames();

    // With no user presets, the separator and the user header are left out.
    if (userNames.isEmpty())
        return menu;

    menu.addSeparator();
    menu.addSectionHeader ("User Presets");

    // At most getLastUserPresetIndex() + 1 user presets are listed; a last index of 99 allows 100
    // sub-menus.
    for (int i = 0; i < juce::jmin (userNames.size(), PresetMenuIds::getLastUserPresetIndex() + 1); ++i)
    {
        juce::PopupMenu actions;
        actions.setLookAndFeel (&menuLookAndFeel);
        actions.addItem (PresetMenuIds::getUserItemId (Action::loadUser, i), "Load", true, false);
        actions.addItem (PresetMenuIds::getUserItemId (Action::renameUser, i), "Rename", true, false);
        actions.addItem (PresetMenuIds::getUserItemId (Action::deleteUser, i), "Delete", true, false);
        menu.addSubMenu (userNames[i], actions, true);
    }

    return menu;
}

juce::PopupMenu::Options MenuBar::getPresetMenuOptions()
{
    return makeMenuOptions (presetButton, PresetMenuIds::getMenuMinimumWidth ((float) getHeight()));
}

void MenuBar::showPresetMenu()
{
    if (presettableProcessor == nullptr)
        return;

    // The sizes are refreshed before the menu and its options read the item height.
    menuLookAndFeel.setSizesFromHeight ((float) getHeight());
    showMenu (createPresetMenu(), getPresetMenuOptions(), &MenuBar::handlePresetMenuResult);
}

void MenuBar::handlePresetMenuResult (int itemId)
{
    // An id of 0 means the menu closed without a choice.
    if (presettableProcessor == nullptr || itemId == 0)
        return;

    const auto choice = PresetMenuIds::decode (itemId);

    if (choice.action == Action::none)
        return;

    // The item's preset is the one the menu showed, whatever stands at its
    // position in the lists by now.
    if (choice.action == Action::loadFactory)
    {
        // The index is checked against the copy, not against the processor's current list.
        if (juce::isPositiveAndBelow (choice.index, presetMenuNames.factory.size()))
        {
            presettableProcessor->loadFactoryPreset (presetMenuNames.factory[choice.index]);
            // The label is refreshed at once instead of waiting for the next timer tick.
            timerCallback();
        }

        return;
    }

    if (! juce::isPositiveAndBelow (choice.index, presetMenuNames.user.size()))
        return;

    const auto name = presetMenuNames.user[choice.index];

    // A preset gone since the menu showed it: nothing, as for a failed load.
    // Its name could by now lead to another preset's file.
    if (! presettableProcessor->getUserPresetNames().contains (name))
        return;

    switch (choice.action)
    {
        case Action::loadUser:
            // The label is refreshed only when the load succeeds.
            if (presettableProcessor->loadUserPreset (name))
                timerCallback();
            break;

        case Action::renameUser:
            // The dialogs receive the name exactly as listed, which is how the rename and delete
            // paths look presets up.
            showRenameDialog (name);
            break;

        case Action::deleteUser:
            showDeleteConfirmation (name);
            break;

        case Action::none:
        case Action::loadFactory:
            break;
    }
}
