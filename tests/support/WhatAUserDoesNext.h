#pragma once

#include "presets/PresetManager.h"
#include "processor/ParameterIds.h"
#include "processor/StoredDocumentLimits.h"
#include "processor/VellicorAudioProcessor.h"
#include "tests/support/ProcessorSnapshot.h"

#include <array>
#include <cmath>
#include <sstream>

// What a user may do next with whatever state a processor has taken in, at
// every limit, each step of which must read back as it was saved:
// 1. move every knob to a value the framework writes at its longest;
// 2. save a preset under a name at the limit on names, of the characters
//    written longest and holding an apostrophe, and load it in a fresh
//    instance by the name it is listed under;
// 3. save the project and restore it in a fresh instance.
// Shared by the unit tests and the fuzzers, whose engines need no test
// framework: a step that does not read back is told in words.
namespace WhatAUserDoesNext
{
    // A name at the limit holding every character the framework writes as a
    // reference, and an apostrophe, which it writes as it is; the rest are
    // characters written as the longest reference of all ("&#1114109;").
    inline juce::String nameAtTheLimit()
    {
        const juce::String start = "Rock 'n' Roll & \"Blues\" <Live>";
        const auto filling = StoredDocumentLimits::maximumPresetNameLength - start.length();
        return start + juce::String::repeatedString (juce::String::charToString (0x10fffd), filling);
    }

    // The value in a parameter's range that the framework writes longest,
    // as it writes the values the knobs' grid holds.
    inline float longestWrittenValueOf (const juce::RangedAudioParameter& parameter)
    {
        const auto& range = parameter.getNormalisableRange();
        const auto interval = range.interval > 0.0f ? range.interval : (range.end - range.start) / 4096.0f;
        const auto steps = static_cast<int> (std::round ((range.end - range.start) / interval));

        auto longest = range.start;
        int longestLength = 0;

        for (int step = 0; step <= steps; ++step)
        {
            const auto plain = range.snapToLegalValue (range.start + static_cast<float> (step) * interval);
            const auto stored = range.convertFrom0to1 (range.convertTo0to1 (plain));
            const auto length = juce::var (static_cast<double> (stored)).toString().length();

            if (length > longestLength)
            {
                longest = plain;
                longestLength = length;
            }
        }

        return longest;
    }

    inline void moveEveryKnobToItsLongestValue (VellicorAudioProcessor& processor)
    {
        // Worked out once: the grids do not change.
        static const auto longestValues = []
        {
            VellicorAudioProcessor layout;
            std::array<float, ParameterIds::inHostOrder.size()> values {};

            for (size_t i = 0; i < values.size(); ++i)
                values[i] = longestWrittenValueOf (*layout.parameters.getParameter (ParameterIds::inHostOrder[i]));

            return values;
        }();

        for (size_t i = 0; i < longestValues.size(); ++i)
            processor.setParameterValue (ParameterIds::inHostOrder[i], longestValues[i]);
    }

    inline juce::String describe (const char* what, const ProcessorSnapshot& expected, const ProcessorSnapshot& actual)
    {
        std::ostringstream out;
        out << what << "\n  expected: " << expected << "\n  actual:   " << actual;
        return out.str();
    }

    // Takes the steps on the processor, which ends with the longest values
    // and the name at the limit as its current user preset. Empty when every
    // step read back.
    inline juce::String stepsThatDoNotReadBack (VellicorAudioProcessor& processor)
    {
        moveEveryKnobToItsLongestValue (processor);

        const auto name = nameAtTheLimit();

        if (! processor.saveUserPreset (name))
            return "a preset could not be saved under a name at the limit";

        const auto listedName = PresetManager().findFileSavedTo (name).getFileNameWithoutExtension();
        const auto saved = ProcessorSnapshot::of (processor);

        {
            VellicorAudioProcessor fresh;
            fresh.setParameterValue (ParameterIds::output, processor.getParameterValue (ParameterIds::output));

            if (! fresh.loadUserPreset (listedName))
                return "a preset saved under a name at the limit does not load";

            auto loaded = ProcessorSnapshot::of (fresh);

            if (loaded.values != saved.values)
                return describe ("a preset saved under a name at the limit loads other values", saved, loaded);
        }

        juce::MemoryBlock chunk;
        processor.getStateInformation (chunk);

        VellicorAudioProcessor reopened;
        reopened.setStateInformation (chunk.getData(), static_cast<int> (chunk.getSize()));

        if (! (ProcessorSnapshot::of (reopened) == saved))
            return describe ("a project saved with the longest values and name does not reopen as it was",
                             saved, ProcessorSnapshot::of (reopened));

        return {};
    }
}
