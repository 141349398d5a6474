#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// The items of a built menu, read back without showing it.
inline std::vector<juce::PopupMenu::Item> itemsOf (const juce::PopupMenu& menu)
{
    std::vector<juce::PopupMenu::Item> items;

    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        items.push_back (it.getItem());

    return items;
}

// The ids of the items that are ticked.
inline std::vector<int> tickedIdsOf (const juce::PopupMenu& menu)
{
    std::vector<int> ids;

    for (const auto& item : itemsOf (menu))
        if (item.isTicked)
            ids.push_back (item.itemID);

    return ids;
}
