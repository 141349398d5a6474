#include "editor/VellicorGUI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST (ValueText, DecibelsShowOneDecimalAPlusAboveZeroAndTheUnit)
{
    const struct { double value; const char* text; } cases[] {
        { 3.0, "+3.0 dB" },
        { -12.0, "-12.0 dB" },
        { 0.0, "0.0 dB" },
        { 0.04, "+0.0 dB" },   // above zero, so signed, though it rounds to 0.0
        { -0.04, "-0.0 dB" },  // keeps its minus sign
        { 11.96, "+12.0 dB" },
        { 2.5, "+2.5 dB" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (VellicorGUI::formatDecibels (c.value), c.text) << c.value;
}

TEST (ValueText, PercentagesDropTrailingZerosAndSitRightAgainstTheSign)
{
    const struct { double value; const char* text; } cases[] {
        { 120.0, "120%" },
        { 25.37, "25.37%" },
        { 0.0, "0%" },
        { 70.5, "70.5%" },
        { 200.0, "200%" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (VellicorGUI::formatPercent (c.value), c.text) << c.value;
}

TEST (ValueText, ParsingCutsAtTheUnitAndRemovesBlanks)
{
    const struct { const char* typed; const char* parsed; } cases[] {
        { "-20 dB", "-20" },
        { "150 %", "150" },
        { "3 db", "3db" },        // the unit is matched case-sensitively
        { "1 2", "12" },
        { "\t6\t", "6" },
        { "4dB 5", "4" },         // everything after the first "dB" goes
        { "dB", "" },
        { " % ", "" },
        { "abc", "abc" },         // other characters stay for the number reader
    };

    for (const auto& c : cases)
        EXPECT_EQ (VellicorGUI::parseValueText (c.typed), c.parsed) << "typed '" << c.typed << "'";
}

TEST (ValueText, ATypedTextGivesAValueWithinTheKnobsRangeOrNothing)
{
    struct Range { double minimum, maximum; };
    const Range decibels { -12.0, 12.0 }, width { 0.0, 200.0 }, percent { 0.0, 100.0 };
    const auto nothing = std::numeric_limits<double>::quiet_NaN();

    const struct { const char* typed; Range range; double value; } cases[] {
        { "6", decibels, 6.0 },
        { "-20 dB", decibels, -12.0 },
        { "150 %", percent, 100.0 },
        { "250", width, 200.0 },
        { "3 db", decibels, 3.0 },     // the reader stops at the d
        { "1 2", decibels, 12.0 },
        { "3,5", decibels, 3.0 },      // a comma is no decimal point
        { "1e1", decibels, 10.0 },
        { "abc", decibels, 0.0 },      // no number where the reader starts
        { "x5", width, 0.0 },
        { "inf", decibels, 12.0 },     // infinities clamp like any other value
        { "-inf", percent, 0.0 },
        { "1e99999999999", decibels, 12.0 },   // beyond what the reader's exponent can hold
        { "-1e99999999999", decibels, -12.0 },
        { "5e-99999999999", decibels, 0.0 },
        { "5e0000000000001", width, 50.0 },     // leading zeros of an exponent count for nothing
        { "\n1e99999999999", width, 200.0 },
        { "", decibels, nothing },     // nothing left to read
        { "dB", decibels, nothing },
        { " % ", percent, nothing },
        { "nan", decibels, nothing },  // refused, not passed on to the knob
        { "NaN dB", decibels, nothing },
    };

    for (const auto& c : cases)
    {
        const auto value = VellicorGUI::typedValue (c.typed, c.range.minimum, c.range.maximum);

        if (std::isnan (c.value))
            EXPECT_FALSE (value.has_value()) << "typed '" << c.typed << "'";
        else
            EXPECT_EQ (value, c.value) << "typed '" << c.typed << "'";
    }
}
