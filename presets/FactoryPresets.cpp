/*
 * Holds the factory preset values as a fixed table and resolves a name to a row by a linear scan,
 * handing back a reference into the table itself.
 */
#include "presets/FactoryPresets.h"

namespace FactoryPresets
{
    // Columns follow FactoryPreset's field order. The size comes from the header's declaration;
    // fewer rows would leave trailing entries value-initialized, with a null name.
    const std::array<FactoryPreset, 14> table {{
        //  name              mode  tight  body  bite  fizz   air  width  room  mix
        { "Studio Tight",     0,    4.0f,  1.0f, 2.5f, 5.0f,  1.5f, 104,  14,   78 },
        { "Rock Stack",       1,    3.0f,  3.5f, 5.0f, 4.0f,  0.5f, 114,  20,   74 },
        { "Modern Chugs",     2,    7.5f,  1.0f, 6.0f, 6.0f,  0.0f,  96,   8,   82 },
        { "Airy Leads",       0,    1.0f,  2.5f, 4.0f, 2.0f,  4.5f, 130,  28,   72 },
        { "Wide Cleans",      0,    2.0f,  2.0f, 1.5f, 1.0f,  3.0f, 156,  24,   68 },
        { "Fuzz Tamer",       1,    2.0f,  2.5f, -1.0f, 8.0f, -1.0f, 100, 10,   76 },
        { "Dense Rhythm",     1,    4.0f,  4.5f, 3.0f, 4.5f,  0.0f, 110,  18,   84 },
        { "Amp Finish",       1,    3.0f,  2.5f, 4.0f, 4.5f,  1.5f, 120,  25,   70 },
        { "Cab Glue",         0,    2.5f,  3.5f, 1.5f, 3.0f,  1.0f, 102,  12,   80 },
        { "Edge Driver",      2,    4.5f,  1.5f, 6.5f, 2.5f,  1.5f, 108,  10,   77 },
        { "Low End Focus",    1,    6.0f, -0.5f, 2.0f, 3.0f, -0.5f,  98,   6,   82 },
        { "Scooped Width",    0,    2.5f, -1.5f, 3.0f, 2.0f,  2.5f, 148,  20,   66 },
        { "Lead Lift",        0,    1.5f,  3.0f, 5.5f, 1.5f,  5.0f, 124,  18,   74 },
        { "Dark 4x12",        1,    3.5f,  2.5f, 1.0f, 6.5f, -2.5f, 100,  14,   79 },
    }};

    // A reference to the eighth row, "Amp Finish", so the fall-back always equals that row's
    // values.
    const FactoryPreset& fallback = table[7];

    const FactoryPreset& find (const juce::String& name)
    {
        for (const auto& row : table)
            if (name == row.name)
                return row;

        // A name matching nothing, the empty one included, still yields a row to apply.
        return fallback;
    }
}
