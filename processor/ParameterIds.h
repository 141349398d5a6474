#pragma once

#include <array>

// The eleven parameter ids, in host order. Everything that addresses a
// parameter (layout, processor, presets, editor) goes through these names.
namespace ParameterIds
{
    inline constexpr const char* power  = "power";
    inline constexpr const char* mode   = "mode";
    inline constexpr const char* tight  = "tight";
    inline constexpr const char* body   = "body";
    inline constexpr const char* bite   = "bite";
    inline constexpr const char* fizz   = "fizz";
    inline constexpr const char* air    = "air";
    inline constexpr const char* width  = "width";
    inline constexpr const char* room   = "room";
    inline constexpr const char* mix    = "mix";
    inline constexpr const char* output = "output";

    inline constexpr std::array<const char*, 11> inHostOrder {
        power, mode, tight, body, bite, fizz, air, width, room, mix, output
    };

    // Every parameter carries this version hint in its framework id.
    inline constexpr int versionHint = 1;
}
