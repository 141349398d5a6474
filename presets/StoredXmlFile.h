#pragma once

#include <juce_core/juce_core.h>

#include <memory>

// Reads a small XML file the plug-in stores (a preset, the preferences) and
// parses it by the rules of parseStoredXmlDocument. Null when the path is not
// a file, cannot be read, is larger than maximumSize bytes, or holds no
// acceptable document. Reading a file far beyond what the plug-in ever writes
// would stall the message thread or exhaust memory, hence the limit.
std::unique_ptr<juce::XmlElement> readStoredXmlFile (const juce::File& file, juce::int64 maximumSize);
