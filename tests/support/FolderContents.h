#pragma once

#include <juce_core/juce_core.h>

#include <map>
#include <string>

// Everything below a folder, hidden entries included: each file's path from
// the folder, with '/' between its parts, mapped to its bytes, and each
// sub-folder's path, ending in '/', mapped to nothing. Two reads compare equal
// only when no file, folder or byte was added, removed or changed in between.
using FolderContents = std::map<std::string, std::string>;

inline FolderContents readFolderContents (const juce::File& folder)
{
    FolderContents contents;

    for (const auto& entry : folder.findChildFiles (juce::File::findFilesAndDirectories, true, "*"))
    {
        auto path = entry.getRelativePathFrom (folder).replaceCharacter ('\\', '/').toStdString();

        if (entry.isDirectory())
        {
            contents[path + "/"] = {};
            continue;
        }

        juce::MemoryBlock bytes;
        entry.loadFileAsData (bytes);
        contents[path] = bytes.isEmpty() ? std::string()
                                         : std::string (static_cast<const char*> (bytes.getData()), bytes.getSize());
    }

    return contents;
}
