#pragma once

#include "tests/support/SnapshotFolder.h"

#include <juce_gui_basics/juce_gui_basics.h>

// Paints a component with its children into an image through the software
// renderer, as it would appear on screen, without a window.
inline juce::Image renderComponent (juce::Component& component)
{
    juce::Image image (juce::Image::ARGB, component.getWidth(), component.getHeight(), true, juce::SoftwareImageType());
    juce::Graphics g (image);
    component.paintEntireComponent (g, true);
    return image;
}
