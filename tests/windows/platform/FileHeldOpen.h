#pragma once

#include <juce_core/juce_core.h>

#include <windows.h>

// Open as another program may hold it: readable and writable by others,
// but not to be deleted or replaced while open.
class FileHeldOpen
{
public:
    explicit FileHeldOpen (const juce::File& file)
        : handle (CreateFileW (file.getFullPathName().toWideCharPointer(), GENERIC_READ,
                               FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }

    ~FileHeldOpen()
    {
        if (isOpen())
            CloseHandle (handle);
    }

    bool isOpen() const { return handle != INVALID_HANDLE_VALUE; }

    FileHeldOpen (const FileHeldOpen&) = delete;
    FileHeldOpen& operator= (const FileHeldOpen&) = delete;

private:
    HANDLE handle;
};
