#pragma once

#include <juce_graphics/juce_graphics.h>

// Writes an image into the build tree's snapshot folder as <name>.png, for
// anyone to look at; the test program names the folder in
// VELLICOR_SNAPSHOT_FOLDER.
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
