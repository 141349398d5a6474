#pragma once

#include <juce_core/juce_core.h>

// Moves a file to a new path only if nothing exists there, as one step of the
// file system where it can: a check followed by a separate move would delete
// whatever another process put at the destination in between.
// Returns false, with both paths untouched, when the destination exists or
// the move fails.
bool moveFileWithoutReplacing (const juce::File& source, const juce::File& destination);
