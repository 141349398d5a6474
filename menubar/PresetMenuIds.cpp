/*
 * Converts between preset-menu item ids and the action and preset index each stands for: the get
 * functions build ids and decode reverses them, so the helpers' action order must match decode's
 * array. Ids in no range, 0 included, decode to Action::none.
 */
#include "menubar/PresetMenuIds.h"

#include <juce_core/juce_core.h>

#include <cmath>
#include <limits>

namespace
{
    using PresetMenuIds::Action;

    // Position within a later preset's three consecutive ids; decode's actions array must list the
    // actions in this same order.
    int offsetInLaterTriple (Action action)
    {
        switch (action)
        {
            case Action::loadUser:   return 0;
            case Action::renameUser: return 1;
            case Action::deleteUser: return 2;
            case Action::none:
            case Action::loadFactory: break;
        }

        jassertfalse;
        return 0;
    }

    int firstIdOfRange (Action action)
    {
        switch (action)
        {
            case Action::loadUser:   return PresetMenuIds::firstLoadId;
            case Action::renameUser: return PresetMenuIds::firstRenameId;
            case Action::deleteUser: return PresetMenuIds::firstDeleteId;
            case Action::none:
            case Action::loadFactory: break;
        }

        jassertfalse;
        return 0;
    }
}

int PresetMenuIds::getLastUserPresetIndex()
{
    // (INT_MAX - 1,000,000) / 3 is 715,494,549, so the result is 715,497,548, whose delete id is
    // 2,147,483,646; one index more would put its rename id past INT_MAX.
    return userPresetsInFirstRanges + (std::numeric_limits<int>::max() - firstLaterUserPresetId) / 3 - 1;
}

int PresetMenuIds::getFactoryItemId (int index)
{
    return firstFactoryId + index;
}

int PresetMenuIds::getUserItemId (Action action, int index)
{
    if (index < userPresetsInFirstRanges)
        return firstIdOfRange (action) + index;

    return firstLaterUserPresetId + 3 * (index - userPresetsInFirstRanges) + offsetInLaterTriple (action);
}

PresetMenuIds::Choice PresetMenuIds::decode (int itemId)
{
    if (itemId >= firstLaterUserPresetId)
    {
        const auto offset = itemId - firstLaterUserPresetId;
        const Action actions[] { Action::loadUser, Action::renameUser, Action::deleteUser };
        // Example: 1,000,004 gives offset 4, so renameUser for index 3001.
        return { actions[offset % 3], userPresetsInFirstRanges + offset / 3 };
    }

    if (itemId >= firstFactoryId && itemId < firstLoadId)
        return { Action::loadFactory, itemId - firstFactoryId };

    if (itemId >= firstLoadId && itemId < firstRenameId)
        return { Action::loadUser, itemId - firstLoadId };

    if (itemId >= firstRenameId && itemId < firstDeleteId)
        return { Action::renameUser, itemId - firstRenameId };

    if (itemId >= firstDeleteId && itemId <= lastDeleteId)
        return { Action::deleteUser, itemId - firstDeleteId };

    return {};
}

int PresetMenuIds::getMenuMinimumWidth (float barHeight)
{
    // At least 180 pixels, else four bar heights rounded: a 50-pixel bar gives 200.
    return (int) std::round (juce::jmax (4.0f * barHeight, 180.0f));
}
