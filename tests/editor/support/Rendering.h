#pragma once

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

// Writes an image into the build tree's snapshot folder as <name>.png.
inline juce::File writeSnapshot (const juce::Image& image, const juce::String& name)
{
    const juce::File folder (VELLICOR_SNAPSHOT_FOLDER);
    folder.createDirectory();

    const auto file = folder.getChildFile (name + ".png");
    file.deleteFile();

    juce::FileOutputStream stream (file);
    juce::PNGImageFormat().writeImageToStream (image, stream);
    return file;
}
