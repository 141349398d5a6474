/*
 * Checks the rule that turns a preset name into a file name: trimming comes first, then every
 * character other than ASCII letters, digits, space, underscore and hyphen is dropped, and
 * "Preset" stands in for any empty result. A seeded random sweep then checks that no input yields
 * an empty name or one with characters that could leave the presets folder.
 */
#include "presets/PresetNameSanitiser.h"

#include <gtest/gtest.h>

TEST (PresetNameSanitiser, TrimsFirstThenKeepsOnlyLettersDigitsSpaceUnderscoreAndHyphen)
{
    struct Case { const char* name; juce::String input; juce::String expected; };
    const Case cases[] {
        { "outer blanks go",                "  My Preset  ",         "My Preset" },
        { "blanks exposed by filtering stay at the front", "#  abc", "  abc" },
        { "blanks exposed by filtering stay at the end",   "abc #",  "abc " },
        { "tabs and newlines are outer whitespace", "\tTab Name\r\n", "Tab Name" },
        { "punctuation only",               "***",                   "Preset" },
        { "empty",                          "",                      "Preset" },
        { "blanks only",                    "   ",                   "Preset" },
        { "separators dropped",             "Rock/Lead",             "RockLead" },
        { "backslashes dropped",            "Rock\\Lead",            "RockLead" },
        { "dots dropped",                   "a.b",                   "ab" },
        { "no way out of the folder",       "../../etc/passwd",      "etcpasswd" },
        { "hash dropped",                   "Rock #1",               "Rock 1" },
        { "letters outside ASCII dropped",  juce::String (juce::CharPointer_UTF8 ("Caf\xc3\xa9 \xc3\x9c" "ber")), "Caf ber" },
        { "underscore and hyphen kept",     "lead_tone-2",           "lead_tone-2" },
        { "case kept",                      "ABC abc",               "ABC abc" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        EXPECT_EQ (sanitisePresetName (c.input), c.expected);
    }
}

TEST (PresetNameSanitiser, NeverYieldsAnEmptyNameOrOneThatLeavesThePresetsFolder)
{
    // A fixed seed repeats the same 2000 inputs on every run.
    juce::Random random (4711);

    for (int i = 0; i < 2000; ++i)
    {
        juce::String input;

        // From 0 to 11 characters, each a code point from 1 to 0x2ff, which covers control
        // characters, punctuation and non-ASCII letters.
        for (int length = random.nextInt (12); --length >= 0;)
            input += juce::String::charToString (static_cast<juce::juce_wchar> (1 + random.nextInt (0x2ff)));

        const auto sanitised = sanitisePresetName (input);
        SCOPED_TRACE (input);
        EXPECT_TRUE (sanitised.isNotEmpty());
        // Without dots or slashes, a sanitised name cannot name a parent folder or a path.
        EXPECT_TRUE (sanitised.containsOnly ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 _-"));
    }
}
