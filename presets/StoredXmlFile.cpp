#include "presets/StoredXmlFile.h"
#include "processor/StoredXmlDocument.h"

namespace
{
    // The framework's text decoding skips a UTF-8 byte-order mark and then
    // reads one byte past a buffer that holds nothing else.
    bool holdsNothingButAByteOrderMark (const juce::MemoryBlock& bytes)
    {
        return bytes.getSize() == 3 && juce::CharPointer_UTF8::isByteOrderMark (bytes.getData());
    }
}

std::unique_ptr<juce::XmlElement> readStoredXmlFile (const juce::File& file, juce::int64 maximumSize)
{
    if (! file.existsAsFile())
        return nullptr;

    juce::FileInputStream stream (file);

    if (! stream.openedOk())
        return nullptr;

    // Read one byte past the limit so an oversized file is seen even if it
    // grew after the size was first asked.
    juce::MemoryBlock bytes;

    if (stream.readIntoMemoryBlock (bytes, static_cast<ssize_t> (maximumSize + 1))
            > static_cast<size_t> (maximumSize))
        return nullptr;

    // As empty as a file without any bytes, and refused the same way.
    if (holdsNothingButAByteOrderMark (bytes))
        return nullptr;

    // Parsed from text rather than from the file, so that a document type
    // declaration cannot pull other files in.
    return parseStoredXmlDocument (juce::String::createStringFromData (bytes.getData(),
                                                                       static_cast<int> (bytes.getSize())));
}
