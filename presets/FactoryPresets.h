#pragma once

#include <juce_core/juce_core.h>

#include <array>

// One built-in preset: the plain values it gives the parameters of the same
// ids. Every factory preset also switches "power" on; none sets "output".
struct FactoryPreset
{
    const char* name;
    float mode, tight, body, bite, fizz, air, width, room, mix;
};

namespace FactoryPresets
{
    // The fourteen factory presets in menu order, which is also the order in
    // which a name is looked up.
    extern const std::array<FactoryPreset, 14> table;

    // The row that a name which matches no row falls back to; its values are
    // the parameters' defaults.
    extern const FactoryPreset& fallback;

    // The first row whose name equals the given one exactly (case and blanks
    // count), or the fall-back row.
    const FactoryPreset& find (const juce::String& name);
}
