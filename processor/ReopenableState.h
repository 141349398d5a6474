#pragma once

#include <juce_data_structures/juce_data_structures.h>

// Whether every save the plug-in can make of a state it is about to take on
// reads back, also after what a user does next: the host's chunk under any
// current preset name within the limit, any preset file saved from it, with
// the knobs anywhere, and again for whatever each of those reads back as. A
// state taken on whose save is refused would silently come back at the
// defaults with the next project or preset it is saved in, so such a state
// is refused while it can still change nothing.
//
// Judged by bounds that hold however the framework writes the tree, so no
// model of its writer is needed:
// - every character of a value at the longest reference any character is
//   written as, and every attribute on a line of its own in the indented
//   form;
// - every parameter's value at the longer of its own text and the longest
//   the framework writes, and a value for every parameter's element that has
//   none (the framework adds one before each save);
// - the current preset's three attributes on the root at their longest,
//   added where the tree lacks them: the chunk writes them, and a preset file
//   holds them once that chunk is read back;
// - the copying of attribute values charged value by value, as the reader's
//   check does for the markup every save is, against the allowance of the
//   shortest text any save can be.
// Each measure must keep a margin below its limit. Every tree a save reads
// back as differs from the prepared one only within these bounds, so the
// judgement passes it too.
//
// `prepared` is the tree as it will be applied: every parameter has a child.
bool everySaveWouldReadBack (const juce::ValueTree& prepared);
