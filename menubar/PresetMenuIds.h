#pragma once

// The item ids of the preset menu and what each stands for. Factory preset i
// is 1000 + i. User preset i has a sub-menu whose Load, Rename and Delete
// items are 2000 + i, 5000 + i and 8000 + i for the first 3000 user presets;
// beyond that those ranges would run into each other, so every later user
// preset takes three consecutive ids from 1,000,000 on. 0 is a dismissed menu.
namespace PresetMenuIds
{
    enum class Action
    {
        none,
        loadFactory,
        loadUser,
        renameUser,
        deleteUser
    };

    struct Choice
    {
        Action action = Action::none;
        int index = 0;

        bool operator== (const Choice& other) const noexcept
        {
            return action == other.action && (action == Action::none || index == other.index);
        }
    };

    inline constexpr int firstFactoryId = 1000;
    inline constexpr int maximumFactoryPresets = 1000;
    inline constexpr int firstLoadId = 2000;
    inline constexpr int firstRenameId = 5000;
    inline constexpr int firstDeleteId = 8000;
    inline constexpr int lastDeleteId = 910000;     // the resolution menu's ids follow
    inline constexpr int userPresetsInFirstRanges = 3000;
    inline constexpr int firstLaterUserPresetId = 1000000;

    // The last user preset index whose three ids still fit an int.
    int getLastUserPresetIndex();

    int getFactoryItemId (int index);

    // action is loadUser, renameUser or deleteUser; index at most
    // getLastUserPresetIndex().
    int getUserItemId (Action action, int index);

    Choice decode (int itemId);

    int getMenuMinimumWidth (float barHeight);
}
