#pragma once

#include <algorithm>
#include <cmath>

// The stages after the reverb, one sample at a time: stereo width, the dry/wet
// mix, the clip measure and the power crossfade.
namespace OutputStages
{
    struct StereoSample
    {
        float left = 0.0f;
        float right = 0.0f;
    };

    // Mid/side width. Settings below 60 % act as 60 %, 100 % passes left and
    // right through, 200 % doubles the side signal.
    inline StereoSample widen (float left, float right, float width)
    {
        const auto mid = (left + right) * 0.5f;
        const auto side = (left - right) * 0.5f * std::clamp (width, 0.6f, 2.0f);
        return { mid + side, mid - side };
    }

    // Blends from a channel's own input sample towards the processed one.
    inline float blend (float dry, float processed, float amount)
    {
        return dry + (processed - dry) * amount;
    }

    // How far a sample reaches above the clip indicator's threshold.
    inline float overshoot (float sample)
    {
        return std::max (std::abs (sample) - 0.97f, 0.0f);
    }
}
