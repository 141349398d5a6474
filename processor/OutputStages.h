#pragma once

#include "processor/VectorMaths.h"

// The stages after the reverb: stereo width, the dry/wet mix, the clip measure
// and the power crossfade. Like the tone stage's maths they are templates, so
// one text serves a single float and a batch of samples alike.
namespace OutputStages
{
    template <typename Value>
    struct StereoSampleOf
    {
        Value left = Value (0.0f);
        Value right = Value (0.0f);
    };

    using StereoSample = StereoSampleOf<float>;

    // Mid/side width. Settings below 60 % act as 60 %, 100 % passes left and
    // right through, 200 % doubles the side signal.
    template <typename Value>
    StereoSampleOf<Value> widen (Value left, Value right, Value width)
    {
        const auto mid = (left + right) * 0.5f;
        const auto side = (left - right) * 0.5f * VectorMaths::clamp (width, 0.6f, 2.0f);
        return { mid + side, mid - side };
    }

    // Blends from a channel's own input sample towards the processed one.
    template <typename Value>
    Value blend (Value dry, Value processed, Value amount)
    {
        return dry + (processed - dry) * amount;
    }

    // How far a sample reaches above the clip indicator's threshold.
    template <typename Value>
    Value overshoot (Value sample)
    {
        return VectorMaths::max (VectorMaths::abs (sample) - 0.97f, Value (0.0f));
    }
}
