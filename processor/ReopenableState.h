#pragma once

#include <juce_data_structures/juce_data_structures.h>

// Whether every save the plug-in can make of a state it is about to take on
// reads back: the host's chunk, with the given current preset name, and a
// preset file, whatever values the parameters are moved to afterwards. A
// state taken on whose save is refused would silently come back at the
// defaults with the next project or preset it is saved in, so such a state
// is refused while it can still change nothing.
//
// `prepared` is the tree as it will be applied: every parameter has a child.
bool everySaveWouldReadBack (const juce::ValueTree& prepared, const juce::String& presetNameAsStored);
