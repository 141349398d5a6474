#pragma once

#include "processor/VectorMaths.h"

// One setting over a section of samples: a value for every sample while its
// smoother ramps, or one steady value for them all.
struct SettingTrack
{
    const float* perSample = nullptr;
    float steady = 0.0f;

    bool isSteady() const { return perSample == nullptr; }
    bool isSteadyAt (float value) const { return isSteady() && steady == value; }

    // Sample i's value: a float, or a batch of samples i to i + 3.
    template <typename Value>
    Value at (int i) const
    {
        return perSample != nullptr ? VectorMaths::loadAs<Value> (perSample + i) : Value (steady);
    }
};

// The chain's ten settings over one section, in the smoothers' order and
// scaling (see ChainSettings).
struct SettingTracks
{
    SettingTrack tight, body, bite, fizz, air, width, room, mix, outputGain, power;

    bool toneIsSteady() const
    {
        return tight.isSteady() && body.isSteady() && bite.isSteady() && fizz.isSteady() && air.isSteady()
            && room.isSteady();
    }
};
