#pragma once

#include <juce_data_structures/juce_data_structures.h>

// A preset's name is at most StoredDocumentLimits::maximumPresetNameLength
// characters wherever the plug-in keeps it: as the current preset, on the
// root of a saved state, and so in every document it saves. The operations
// that take a name from the user refuse a longer one; names from stored
// documents, which older versions wrote at any length, are cut.
bool fitsThePresetNameLimit (const juce::String& name);
juce::String cutToThePresetNameLimit (const juce::String& name);

// Cuts the current preset's name that a stored tree carries on its root,
// where it is longer than the limit. The tree keeps it otherwise as stored.
void cutThePresetNameOnTheRoot (juce::ValueTree& tree);
