#pragma once

#include <juce_graphics/juce_graphics.h>

#include <optional>

// What the (virtual) screen itself shows, read back from the display server
// rather than from any renderer of the framework's: the windows a host has
// open and the pixels they put on the screen.
namespace ScreenCapture
{
    // A window and where it lies on the screen.
    struct WindowOnScreen
    {
        unsigned long id;
        juce::Rectangle<int> bounds;
    };

    // The innermost window inside a host's top-level window (given by its
    // native handle), following the first child down: where a plug-in's
    // view embedded in the host's window ends up.
    std::optional<WindowOnScreen> innermostWindowIn (void* topLevelWindow);

    // The screen's pixels in an area, opaque; a null image when the area
    // cannot be read.
    juce::Image capture (juce::Rectangle<int> areaOnScreen);
}
