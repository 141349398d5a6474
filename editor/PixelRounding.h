#pragma once

#include <cmath>

// Whole pixels from a computed length or position, an exact half going away
// from zero (2.5 gives 3, -2.5 gives -3), unlike juce::roundToInt, which
// rounds halves to even. The editor's and the menu bar's layouts and text
// boxes round this way wherever they do not say otherwise.
inline int roundAwayFromZero (float value)
{
    return (int) std::roundf (value);
}
