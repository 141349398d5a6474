#pragma once

#include "processor/ProductInfo.h"

#include <juce_data_structures/juce_data_structures.h>

#include <vector>

// The user-preset file store: where the per-version data folder and its
// presets folder are, how a preset name maps to a file, and how preset files
// are listed, written, read, moved and deleted. It never touches parameters;
// the processor hands it names and trees and applies what it reads.
//
// No path is cached: every operation resolves its folders afresh. When no
// application-data folder can be named, every folder is the empty File and
// every operation that needs one fails without touching the disk.
//
// Presets may also be files that users placed in the folder by hand, whose
// names the file-name rule would not give ("Lead (Bright).xml", "Shout.XML").
// An operation given a name therefore acts on the listed file that the name
// refers to (findListedPreset); only a name that refers to none is mapped
// through the file-name rule.
class PresetManager
{
public:
    PresetManager();

    juce::File getBaseFolder() const;
    juce::File getPresetsFolder() const;
    void createFolders() const;

    static juce::String sanitisePresetName (const juce::String& name);

    // Where a new preset of this name is written: its sanitised name + ".xml".
    juce::File getPresetFile (const juce::String& name) const;

    // The file an operation on this name acts on: the listed preset file the
    // name refers to, else getPresetFile.
    juce::File findPresetFile (const juce::String& name) const;

    // The names of the preset files, sorted ignoring case. Each name stands
    // for one file: of two files listed under one name ("Shout.xml" and
    // "Shout.XML"), the one whose extension is ".xml", as the plug-in writes
    // it, is kept, else the first by file name.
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
    struct ListedPresetFile
    {
        juce::String name;
        juce::File file;
    };

    std::vector<ListedPresetFile> listPresetFiles() const;
    juce::File findPresetFile (const juce::String& name, const std::vector<ListedPresetFile>& listed) const;

    ProductInfo productInfo;
};
