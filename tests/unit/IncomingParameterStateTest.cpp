/*
 * Tables what readStoredParameterValue makes of a stored var. Decimal text gives a float, with an
 * optional sign, a leading or trailing point, an exponent or surrounding spaces, and so do plain
 * numbers. NaN, infinities, values beyond float range, hexadecimal, units, commas, incomplete
 * text, empty strings and a void var give nothing.
 */
#include "processor/IncomingParameterState.h"

#include <gtest/gtest.h>

#include <limits>

TEST (IncomingParameterState, OnlyFiniteDecimalNumbersAreReadAsValues)
{
    struct Case { juce::var stored; std::optional<float> expected; };
    // The float's range decides, not the double's: 3e38 fits and 4e38 is refused. 1e-99999999
    // underflows to 0, yet one more exponent digit is refused outright.
    const Case cases[] {
        { "3",        3.0f },
        { "-3.5",     -3.5f },
        { "+2",       2.0f },
        { ".5",       0.5f },
        { "5.",       5.0f },
        { "1.5e2",    150.0f },
        { " 4 ",      4.0f },
        { "120.0",    120.0f },
        { 7,          7.0f },
        { 2.25,       2.25f },
        { "nan",      std::nullopt },
        { "inf",      std::nullopt },
        { "-Infinity", std::nullopt },
        { "1e999",    std::nullopt },
        { "3e38",     3e38f },
        { "4e38",     std::nullopt },
        { "",         std::nullopt },
        { ".",        std::nullopt },
        { "1e",       std::nullopt },
        { "1e-99999999",   0.0f },
        { "5e000000000000000000", 5.0f },   // leading zeros of an exponent count for nothing
        { "1e-999999999",  std::nullopt },  // refused before the framework's reader could overflow
        { "1e8888888888888888", std::nullopt },
        { "0x10",     std::nullopt },
        { "3 dB",     std::nullopt },
        { "1,5",      std::nullopt },
        { std::numeric_limits<double>::quiet_NaN(), std::nullopt },
        { std::numeric_limits<double>::infinity(),  std::nullopt },
        { juce::var(), std::nullopt },
    };

    // Doubles are traced through the stream printer, so a NaN case still gets a readable label.
    for (const auto& c : cases)
    {
        // The framework's number formatting converts a NaN to an integer,
        // which is undefined behaviour; the stream prints it.
        SCOPED_TRACE (c.stored.isDouble() ? testing::PrintToString (static_cast<double> (c.stored))
                                          : c.stored.toString().toStdString());
        EXPECT_EQ (readStoredParameterValue (c.stored), c.expected);
    }
}
