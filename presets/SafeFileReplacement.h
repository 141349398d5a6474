#pragma once

#include <juce_core/juce_core.h>

// Puts new contents in a file's place without ever leaving it half-written:
// the bytes go to a temporary file beside the target, are checked to be all
// there, and only then is the temporary renamed over the target, in one step
// of the file system. On any failure, the last step included, the target is
// exactly as it was and the temporary is removed: the target is never deleted
// first nor copied over.
//
// The framework's own XmlElement::writeTo takes a short write (a full disk, a
// quota, a file-size limit) for success and moves the truncated temporary over
// the old file; this is what preset saves use instead.
bool replaceFileContentsSafely (const juce::File& target, const juce::MemoryBlock& contents);
