#pragma once

#include <juce_graphics/juce_graphics.h>

// Where the menu bar's three buttons go for a bar of a given size. The preset
// button ends a fifth of its width right of the bar's centre, the save button
// follows after 1 % of the bar's width, both share top and height, and the
// settings square stands at nine tenths of the width.
struct MenuBarLayout
{
    juce::Rectangle<int> presetButton;
    juce::Rectangle<int> saveButton;
    juce::Rectangle<int> settingsButton;

    // Width and height of the gear's icon box: 0.4 of the bar's height.
    float settingsIconSize = 0.0f;

    static MenuBarLayout forSize (int width, int height);
};
