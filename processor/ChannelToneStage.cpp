/*
 * Works out one channel's float tone weights from the six settings, either all at once or through
 * WeightsCache, which recomputes only the weights whose settings changed since its last refresh.
 * Until the first refresh sets primed, every weight is computed; later calls compare each input
 * with the stored last inputs by exact float equality.
 */
#include "processor/ChannelToneStage.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <cmath>

namespace ChannelToneStage
{
    namespace
    {
        float decibelsToGain (float decibels)
        {
            return juce::Decibels::decibelsToGain (decibels);
        }
    }

    float bodyWeight (float body)
    {
        // 0 dB gives 0, adding no low mids; +12 dB gives 0.65 * 12 = 7.8 dB, a gain of about
        // 2.455, so a weight of about 1.24.
        return (decibelsToGain (0.65f * body) - 1.0f) * 0.85f;
    }

    float biteWeight (float bite)
    {
        return (decibelsToGain (0.7f * bite) - 1.0f) * 0.7f;
    }

    float driveFor (float bite, float room)
    {
        // Bite below 0 dB leaves the drive alone; Room adds to it as well as
        // to the reverb.
        return 1.0f + 1.3f * (std::max (bite, 0.0f) / 12.0f) + 0.4f * room;
    }

    float driveCeilingFor (float drive)
    {
        // The floor keeps the later division by this ceiling away from zero, e.g. drive 0 gives
        // 0.001.
        return std::max (std::tanh (drive), 0.001f);
    }

    Weights weightsFor (float tight, float body, float bite, float fizz, float air, float room)
    {
        Weights w;
        w.tight = tight;
        w.body = bodyWeight (body);
        w.bite = biteWeight (bite);
        w.fizzAbove = std::max (fizz, 0.0f) / 12.0f;
        w.fizzBelow = std::min (fizz, 0.0f) / 12.0f;
        w.air = air / 12.0f;
        w.airAbove = std::max (air, 0.0f) / 12.0f;
        w.drive = driveFor (bite, room);
        w.driveCeiling = driveCeilingFor (w.drive);
        return w;
    }

    const Weights& WeightsCache::refresh (const Inputs& next)
    {
        if (! primed || next.body != last.body)
            weights.body = bodyWeight (next.body);

        if (! primed || next.bite != last.bite)
            weights.bite = biteWeight (next.bite);

        // Drive depends on both bite and room, so either one changing redoes it and its ceiling.
        if (! primed || next.bite != last.bite || next.room != last.room)
        {
            weights.drive = driveFor (next.bite, next.room);
            weights.driveCeiling = driveCeilingFor (weights.drive);
        }

        if (! primed || next.fizz != last.fizz)
        {
            weights.fizzAbove = std::max (next.fizz, 0.0f) / 12.0f;
            weights.fizzBelow = std::min (next.fizz, 0.0f) / 12.0f;
        }

        if (! primed || next.air != last.air)
        {
            weights.air = next.air / 12.0f;
            weights.airAbove = std::max (next.air, 0.0f) / 12.0f;
        }

        weights.tight = next.tight;
        // Stored only after every comparison above, so each one sees the previous call's inputs.
        last = next;
        primed = true;
        return weights;
    }
}
