#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <optional>

// A parameter tree from a host chunk or a preset file is about to replace the
// live one. What it says about a parameter comes from outside and is taken
// only when it is a finite number; where it says nothing usable, the
// parameter keeps the value it has.

// The plain value a stored "value" property stands for, or nothing when it is
// not a finite number written as a decimal number ("nan", "inf", "1e999",
// "loud", "0x10"), also after conversion to float, or when its exponent has
// more than eight significant digits, which the framework cannot read safely.
std::optional<float> readStoredParameterValue (const juce::var& stored);

// Prepares the incoming tree so that replacing the live tree with it changes
// each parameter only to a readable value:
// - a child whose "value" cannot be read gets the parameter's present value;
// - a parameter that has no child at all gets one, holding its present
//   value, appended after the tree's own children in ascending order of id.
// A child without a "value" property is left alone (the parameter then takes
// its default), and so are children of ids that name no parameter.
void keepCurrentValuesWhereIncomingStateHasNone (juce::ValueTree& incoming,
                                                 const juce::AudioProcessorValueTreeState& live);
