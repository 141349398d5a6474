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
// An operation given a name therefore acts on the very file that the listed
// preset the name refers to was listed from (ListedPresetLookup). Load, rename
// and delete act on the preset a name names, or on nothing; only a save, or a
// rename, to a name that lands on no listed preset is filed by the file-name
// rule. The folder is listed afresh for every operation, because other
// instances and the user's file manager change it at any time.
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

    // The file of the listed preset the name names (findNamedPreset), which
    // load, rename and delete act on; the empty File when there is none.
    juce::File findNamedPresetFile (const juce::String& name) const;

    // The file saving under the name writes: that of the listed preset it
    // would replace (findPresetSavedOver), else getPresetFile.
    juce::File findFileSavedTo (const juce::String& name) const;

    // The names of the preset files, sorted ignoring case. Each name stands
    // for one file: of two files listed under one name ("Shout.xml" and
    // "Shout.XML"), the one whose extension is ".xml", as the plug-in writes
    // it, is kept, else the first by file name.
    juce::StringArray getUserPresetNames() const;
    bool savePresetFile (const juce::String& name, const juce::ValueTree& state) const;
    bool loadPresetFile (const juce::String& name, juce::ValueTree& out) const;
    bool deletePresetFile (const juce::String& name) const;
    bool renamePresetFile (const juce::String& oldName, const juce::String& newName) const;

    // Renames the preset oldName names onto the listed preset replacedName,
    // which saving under newName would replace, in one step of the file
    // system: either the renamed preset has taken that file's place, or no
    // file has changed. Refused, changing nothing, unless newName still lands
    // on replacedName, as when the user was asked, and oldName names another
    // listed preset.
    bool renamePresetFileOver (const juce::String& oldName, const juce::String& newName,
                               const juce::String& replacedName) const;

private:
    struct ListedPresetFile
    {
        juce::String name;
        juce::File file;
    };

    std::vector<ListedPresetFile> listPresetFiles() const;
    void fileUnderTypedLetterCase (const juce::File& replaced, const juce::String& name) const;

    ProductInfo productInfo;
};
