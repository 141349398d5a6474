/*
 * Maps each display-resolution mode to its stored text and its menu text through one table, and
 * maps menu item ids to modes by adding the enum's value to a fixed first id. Lookups by mode go
 * through findNames, so a value outside the table gives empty text or counts as an unknown mode.
 */
#include "menubar/DisplayResolutionMode.h"

#include <cmath>

namespace
{
    struct ModeNames
    {
        DisplayResolutionMode mode;
        const char* storedText;
        const char* menuItemText;
    };

    constexpr ModeNames modeNames[] {
        { DisplayResolutionMode::automatic, "auto",   "Auto" },
        { DisplayResolutionMode::low,       "low",    "Low" },
        { DisplayResolutionMode::medium,    "medium", "Medium" },
        { DisplayResolutionMode::high,      "high",   "High" },
    };

    // Just above the preset menu's ids, so the two menus never share one.
    constexpr int firstMenuItemId = 910001;

    // Linear search over the table; nullptr for an int cast to the enum that names none of the
    // four modes.
    const ModeNames* findNames (DisplayResolutionMode mode)
    {
        for (const auto& names : modeNames)
            if (names.mode == mode)
                return &names;

        return nullptr;
    }
}

bool DisplayResolution::isKnownMode (DisplayResolutionMode mode)
{
    return findNames (mode) != nullptr;
}

juce::String DisplayResolution::getStoredText (DisplayResolutionMode mode)
{
    const auto* names = findNames (mode);
    return names != nullptr ? juce::String (names->storedText) : juce::String();
}

DisplayResolutionMode DisplayResolution::fromStoredText (const juce::String& text)
{
    for (const auto& names : modeNames)
        if (text == names.storedText)
            return names.mode;

    // Empty, unknown or differently cased text falls back to automatic, since the comparison is
    // exact.
    return DisplayResolutionMode::automatic;
}

juce::String DisplayResolution::getMenuItemText (DisplayResolutionMode mode)
{
    const auto* names = findNames (mode);
    return names != nullptr ? juce::String (names->menuItemText) : juce::String();
}

int DisplayResolution::getMenuItemId (DisplayResolutionMode mode)
{
    // Example: medium (2) gives 910001 + 2 = 910003.
    return firstMenuItemId + static_cast<int> (mode);
}

std::optional<DisplayResolutionMode> DisplayResolution::decodeMenuResult (int itemId)
{
    // The 0 of a dismissed menu, and every id of the menus below, falls under the first id.
    if (itemId < firstMenuItemId)
        return std::nullopt;

    const auto mode = static_cast<DisplayResolutionMode> (itemId - firstMenuItemId);

    // The cast accepts any int, so this check rejects ids such as 910005 that map to no mode.
    if (! isKnownMode (mode))
        return std::nullopt;

    return mode;
}

int DisplayResolution::getMenuMinimumWidth (float barHeight)
{
    return (int) std::round (juce::jmax (2.8f * barHeight, 130.0f));
}
