#pragma once

#include <juce_core/juce_core.h>

// Which listed user preset a name refers to. Every operation that is given a
// preset name (load, save over, rename, delete, and the menu bar's question
// before an overwrite) asks this one rule, so that a name always leads to the
// same file, and the question asked before replacing a preset names the one
// that is replaced.
//
// In order, the first listed name that is:
//   1. the name itself, so a hand-placed file such as "Lead (Bright).xml" is
//      reached by the name it is listed under, whatever its characters;
//   2. the name ignoring letter case, trimmed, as the menu bar compares names,
//      and as a file system that ignores case would find the file;
//   3. the name's file-name form (the name sanitised), then that form ignoring
//      case: the file that saving the name would write.
// Returns -1 when none is: only then is a name filed by the file-name rule.
int findListedPreset (const juce::StringArray& listedNames, const juce::String& name);
