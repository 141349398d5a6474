#include "processor/ChannelToneStage.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <cmath>

namespace ChannelToneStage
{
    namespace
    {
        // -10 dB: sets the stage's level.
        constexpr float stageLevel = 0.316227766f;

        float decibelsToGain (float decibels)
        {
            return juce::Decibels::decibelsToGain (decibels);
        }
    }

    float bodyWeight (float body)
    {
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

    float shapeLowBand (float low, float tight)
    {
        const auto t = juce::jlimit (-1.0f, 1.0f, tight / 12.0f);
        const auto tp = std::max (t, 0.0f);
        const auto tn = std::min (t, 0.0f);

        return (std::tanh ((1.0f + 2.2f * tp) * low) - low) * (0.1f + 0.18f * tp)
             + (1.0f - 0.34f * tp) * low
             + 0.24f * tn * low;
    }

    float mixBands (float x, const Bands& b, const Weights& w)
    {
        auto y = x - b.low + shapeLowBand (b.low, w.tight);
        y += w.body * b.lowMids;
        y += w.bite * b.upperMids;

        // Either sign of Fizz takes the high bands down, never up.
        y += -0.6f * w.fizzAbove * b.upper - 0.28f * w.fizzAbove * b.top
             + 0.34f * w.fizzBelow * b.upper + 0.22f * w.fizzBelow * b.top;

        // Air moves the top band both ways; only lifting it also lifts the upper band.
        y += 0.54f * w.air * b.top + 0.18f * w.airAbove * b.upper;
        return y;
    }

    float saturate (float y, const Weights& w)
    {
        return stageLevel * std::tanh (w.drive * y) / w.driveCeiling;
    }

    const Weights& WeightsCache::follow (float tight, float body, float bite, float fizz, float air, float room)
    {
        if (! primed || body != lastBody)
            weights.body = bodyWeight (body);

        if (! primed || bite != lastBite)
            weights.bite = biteWeight (bite);

        if (! primed || bite != lastBite || room != lastRoom)
        {
            weights.drive = driveFor (bite, room);
            weights.driveCeiling = driveCeilingFor (weights.drive);
        }

        weights.tight = tight;
        weights.fizzAbove = std::max (fizz, 0.0f) / 12.0f;
        weights.fizzBelow = std::min (fizz, 0.0f) / 12.0f;
        weights.air = air / 12.0f;
        weights.airAbove = std::max (air, 0.0f) / 12.0f;

        lastBody = body;
        lastBite = bite;
        lastRoom = room;
        primed = true;
        return weights;
    }
}
