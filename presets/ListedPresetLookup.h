#pragma once

#include <juce_core/juce_core.h>

// Two rules for which listed user preset a name refers to. Both work on the
// listed names alone, so that the preset store, which turns a listed name
// into the file it was listed from, and the menu bar's checks before it asks
// a question always agree on the preset a name refers to. Each returns the
// index of the first listed name that fits, or -1.

// The listed preset a name names: the name itself, so a hand-placed file such
// as "Lead (Bright).xml" is reached by the name it is listed under, whatever
// its characters; and where file names ignore letter case, as on Windows, the
// name in any case, as the file system itself finds the file. Load, rename
// and delete act on this preset or on none: a name whose own preset has gone
// never reaches another, neither one its file-name form falls on, as
// "Crunch v1.2" falls on "Crunch v12", nor, where file names tell case apart,
// "rock 1" once "Rock 1" has gone.
int findNamedPreset (const juce::StringArray& listedNames, const juce::String& name);

// The listed preset that saving under a name would replace: the preset it
// names; else one listed under the name, trimmed, in any letter case, as the
// menu bar compares names, since a preset that differs only in case is all
// but the same to the user; else one listed under the name's file-name form
// (the name sanitised), exactly, then in any case, whose file saving the name
// would write: "Rock #1" replaces "Rock 1". A rename onto a name replaces the
// same preset. Only a name that lands on no listed preset is filed by the
// file-name rule alone.
int findPresetSavedOver (const juce::StringArray& listedNames, const juce::String& name);
