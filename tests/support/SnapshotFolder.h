#pragma once

#include <juce_graphics/juce_graphics.h>

#include <gtest/gtest.h>

// Writes an image into the build tree's snapshot folder as <name>.png, for
// anyone to look at; the test program names the folder in
// VELLICOR_SNAPSHOT_FOLDER. A file that cannot be opened or written fails
// the calling test and is removed, and an empty File comes back: the
// framework's PNG reader may crash on a file cut short. The caller reads the
// file back with decodedSize to see that it holds the image it meant.
inline juce::File writeSnapshot (const juce::Image& image, const juce::String& name)
{
    const juce::File folder (VELLICOR_SNAPSHOT_FOLDER);
    folder.createDirectory();

    const auto file = folder.getChildFile (name + ".png");
    file.deleteFile();

    {
        juce::FileOutputStream stream (file);

        if (stream.failedToOpen())
        {
            ADD_FAILURE() << "cannot open " << file.getFullPathName() << ": " << stream.getStatus().getErrorMessage();
            return {};
        }

        const auto encoded = juce::PNGImageFormat().writeImageToStream (image, stream);
        stream.flush();

        if (encoded && stream.getStatus().wasOk())
            return file;

        ADD_FAILURE() << "cannot write " << file.getFullPathName() << ": " << stream.getStatus().getErrorMessage();
    }

    file.deleteFile();
    return {};
}

// "<width> x <height>" of the image a file decodes to, or "no image".
inline juce::String decodedSize (const juce::File& file)
{
    const auto image = juce::ImageFileFormat::loadFrom (file);
    return image.isValid() ? juce::String (image.getWidth()) + " x " + juce::String (image.getHeight()) : "no image";
}
