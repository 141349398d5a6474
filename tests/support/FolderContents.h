#pragma once

#include <juce_core/juce_core.h>

#include <map>
#include <string>

// Every entry of a folder, not recursive and hidden ones included, by file
// name: a file's bytes, or a mark for a sub-folder. Two snapshots compare
// byte for byte, and a failing comparison shows which entry differs.
using FolderContents = std::map<std::string, std::string>;

inline FolderContents contentsOf (const juce::File& folder)
{
    FolderContents contents;

    for (const auto& entry : folder.findChildFiles (juce::File::findFilesAndDirectories, false, "*"))
    {
        juce::MemoryBlock bytes;

        if (entry.isDirectory())
            contents[entry.getFileName().toStdString()] = "(a folder)";
        else if (entry.loadFileAsData (bytes))
            contents[entry.getFileName().toStdString()] = std::string (static_cast<const char*> (bytes.getData()), bytes.getSize());
        else
            contents[entry.getFileName().toStdString()] = "(unreadable)";
    }

    return contents;
}
