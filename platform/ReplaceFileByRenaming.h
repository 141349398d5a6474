#pragma once

#include <juce_core/juce_core.h>

// Puts a file in another's place as one step of the file system: afterwards
// the destination holds the source's contents, or, when the step fails, both
// paths are exactly as they were. The destination is never deleted first and
// never copied over, so no moment exists at which it is missing or
// half-written. A missing destination is created.
// Returns false when the file system refuses the step (another volume, a
// folder at the destination, a file in use, no permission).
bool replaceFileByRenaming (const juce::File& source, const juce::File& destination);
