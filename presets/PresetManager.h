#pragma once

#include "processor/ProductInfo.h"

#include <juce_data_structures/juce_data_structures.h>

// The user-preset file store: where the per-version data folder and its
// presets folder are, how a preset name maps to a file, and how preset files
// are listed, written, read, moved and deleted. It never touches parameters;
// the processor hands it names and trees and applies what it reads.
//
// No path is cached: every operation resolves its folders afresh. When no
// application-data folder can be named, every folder is the empty File and
// every operation that needs one fails without touching the disk.
class PresetManager
{
public:
    PresetManager();

    juce::File getBaseFolder() const;
    juce::File getPresetsFolder() const;
    void createFolders() const;

    static juce::String sanitisePresetName (const juce::String& name);
    juce::File getPresetFile (const juce::String& name) const;

    juce::StringArray getUserPresetNames() const;
    bool savePresetFile (const juce::String& name, const juce::ValueTree& state) const;
    bool loadPresetFile (const juce::String& name, juce::ValueTree& out) const;
    bool deletePresetFile (const juce::String& name) const;
    bool renamePresetFile (const juce::String& oldName, const juce::String& newName) const;

    // A preset file holds eleven short elements, well under a kilobyte. Files
    // far beyond that are not presets, and reading them whole would stall the
    // message thread or exhaust memory, so loading refuses them.
    static constexpr juce::int64 maximumPresetFileSize = 1024 * 1024;

private:
    ProductInfo productInfo;
};
