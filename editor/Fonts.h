#pragma once

#include <juce_graphics/juce_graphics.h>

// Every text of the editor and the menu bar is set in the default typeface;
// the framework builds it from a height in pixels and a style. All fonts are
// made here so that the typeface choice lives in one place.
inline juce::Font makeFont (float height, int styleFlags = juce::Font::plain)
{
    return juce::Font (height, styleFlags);
}
