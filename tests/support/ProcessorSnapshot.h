#pragma once

#include "processor/ParameterIds.h"
#include "processor/VellicorAudioProcessor.h"

#include <array>
#include <ostream>

// Everything a user would notice about a processor's sound and preset: the
// eleven plain values and the current preset as the menu bar shows it. Two
// snapshots compare equal exactly when nothing of that changed.
struct ProcessorSnapshot
{
    std::array<float, ParameterIds::inHostOrder.size()> values {};
    juce::String presetName, displayName;
    bool presetIsUser = false;

    static ProcessorSnapshot of (VellicorAudioProcessor& processor)
    {
        ProcessorSnapshot snapshot;

        for (size_t i = 0; i < ParameterIds::inHostOrder.size(); ++i)
            snapshot.values[i] = processor.getParameterValue (ParameterIds::inHostOrder[i]);

        snapshot.presetName = processor.getCurrentPresetName();
        snapshot.displayName = processor.getCurrentPresetDisplayName();
        snapshot.presetIsUser = processor.isCurrentPresetUser();
        return snapshot;
    }

    bool operator== (const ProcessorSnapshot& other) const
    {
        return values == other.values && presetName == other.presetName
                && displayName == other.displayName && presetIsUser == other.presetIsUser;
    }

    friend std::ostream& operator<< (std::ostream& os, const ProcessorSnapshot& s)
    {
        for (size_t i = 0; i < s.values.size(); ++i)
            os << ParameterIds::inHostOrder[i] << '=' << s.values[i] << ' ';

        return os << "preset=\"" << s.displayName << "\" user=" << s.presetIsUser;
    }
};

// Moves every parameter away from its default and marks the preset modified,
// so that any change a test provokes shows in a snapshot.
inline void giveUnusualSettings (VellicorAudioProcessor& processor)
{
    processor.setParameterValue (ParameterIds::power, 0.0f);
    processor.setParameterValue (ParameterIds::mode, 2.0f);
    processor.setParameterValue (ParameterIds::tight, -7.25f);
    processor.setParameterValue (ParameterIds::body, 9.5f);
    processor.setParameterValue (ParameterIds::bite, -3.0f);
    processor.setParameterValue (ParameterIds::fizz, 11.0f);
    processor.setParameterValue (ParameterIds::air, -12.0f);
    processor.setParameterValue (ParameterIds::width, 187.5f);
    processor.setParameterValue (ParameterIds::room, 93.0f);
    processor.setParameterValue (ParameterIds::mix, 12.34f);
    processor.setParameterValue (ParameterIds::output, -4.5f);
    processor.setCurrentPresetInfo ("Unusual", true, true);
}
