#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// The display-resolution setting shared by the menu bar and the editor; the
// menu bar names it MenuBar::ResolutionMode. Stored in preferences.xml as
// "auto", "low", "medium" or "high".
enum class DisplayResolutionMode : int
{
    automatic = 0,
    low = 1,
    medium = 2,
    high = 3
};

namespace DisplayResolution
{
    bool isKnownMode (DisplayResolutionMode mode);

    // The text stored for a mode; empty for a value outside the four modes.
    juce::String getStoredText (DisplayResolutionMode mode);

    // The mode a cleaned stored text names: exactly "low", "medium" or
    // "high", and automatic for anything else.
    DisplayResolutionMode fromStoredText (const juce::String& text);

    // The gear button's menu: one item per mode under a section header.
    inline constexpr const char* menuSectionHeader = "Display Resolution";
    juce::String getMenuItemText (DisplayResolutionMode mode);
    int getMenuItemId (DisplayResolutionMode mode);

    // The mode an item id stands for; none for 0 (the menu was dismissed) and
    // for ids that are not the menu's.
    std::optional<DisplayResolutionMode> decodeMenuResult (int itemId);

    int getMenuMinimumWidth (float barHeight);

    inline constexpr DisplayResolutionMode allModes[] { DisplayResolutionMode::automatic, DisplayResolutionMode::low,
                                                        DisplayResolutionMode::medium, DisplayResolutionMode::high };
}
