#pragma once

#include "processor/ParameterIds.h"

#include <cmath>
#include <cstdint>

// The render the Windows module is checked with under Wine, and that the
// native build renders through the same sources to give the expected output.
// Plain C++ on purpose: the Windows side talks to the module through the raw
// VST3 interfaces, without the framework.
namespace SmokeRender
{
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 256;
    constexpr int numChannels = 2;
    constexpr int numSamples = 12000;

    // The output may differ from the native render by the last bits of the
    // C runtimes' tanh and pow, no more.
    constexpr float tolerance = 1.0e-5f;

    struct Setting
    {
        const char* id;
        const char* name;   // as the host lists it
        float plain, start, end;

        double normalised() const { return (plain - start) / (end - start); }
    };

    // Away from the defaults, through the saturating, filtering, reverb and
    // level paths.
    inline constexpr Setting settings[] {
        { ParameterIds::tight,  "Tight",   5.0f, -12.0f,  12.0f },
        { ParameterIds::bite,   "Bite",    7.5f, -12.0f,  12.0f },
        { ParameterIds::air,    "Air",    -4.0f, -12.0f,  12.0f },
        { ParameterIds::width,  "Width", 150.0f,   0.0f, 200.0f },
        { ParameterIds::room,   "Room",   60.0f,   0.0f, 100.0f },
        { ParameterIds::mix,    "Mix",    85.0f,   0.0f, 100.0f },
        { ParameterIds::output, "Output", -4.0f, -12.0f,  12.0f },
    };

    // A plucked-string-like burst over a little hiss. The hiss comes from a
    // hash of the position rather than a library generator, so both builds
    // make exactly the same input.
    inline float inputSample (int channel, int index)
    {
        constexpr double twoPi = 6.283185307179586;
        const auto t = index / sampleRate;
        const auto tone = std::sin (twoPi * (110.0 + 2.0 * channel) * t) + 0.5 * std::sin (twoPi * 330.0 * t);

        auto hash = static_cast<std::uint32_t> (index) * 2654435761u + static_cast<std::uint32_t> (channel) * 40503u;
        hash ^= hash >> 15;
        hash *= 2246822519u;
        hash ^= hash >> 13;
        const auto hiss = 0.02 * (static_cast<double> (hash) / 4294967295.0 * 2.0 - 1.0);

        return static_cast<float> (0.8 * std::exp (-3.0 * t) * tone + hiss);
    }
}
