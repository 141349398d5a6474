#include "menubar/MenuBarLayout.h"
#include "editor/PixelRounding.h"

MenuBarLayout MenuBarLayout::forSize (int width, int height)
{
    const auto w = (float) width;
    const auto h = (float) height;

    const auto margin = juce::jmax (0.12f * h, 6.0f);
    const auto presetWidth = roundAwayFromZero (0.24f * w);
    const auto buttonHeight = roundAwayFromZero (juce::jmax (18.0f, 0.9f * h - 2.0f * margin));
    const auto buttonY = roundAwayFromZero (margin);

    // The preset button's unrounded left edge also places the save button.
    const auto presetX = 0.5f * w - 0.8f * (float) presetWidth;
    const auto saveX = roundAwayFromZero ((float) presetWidth + presetX + 0.01f * w);

    // The side is taken in double precision and kept as a float; side and
    // top are truncated while the left edge is rounded.
    const auto side = (float) (0.8 * height);

    MenuBarLayout layout;
    layout.presetButton = { roundAwayFromZero (presetX), buttonY, presetWidth, buttonHeight };
    layout.saveButton = { saveX, buttonY, roundAwayFromZero (1.8f * h), buttonHeight };
    layout.settingsButton = { roundAwayFromZero (0.9f * w), (int) ((h - side) * 0.5f), (int) side, (int) side };
    layout.settingsIconSize = 0.5f * side;
    return layout;
}
