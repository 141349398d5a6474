#include "processor/StereoToneStage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

// The band filters' responses, measured through the tone stage as the chain
// runs it. One control at a time moves a known share of one band into the
// stage's output, so the difference between a stage with that control moved
// and one with every control at 0, fed the same sine, is that band scaled by
// a known factor. The sine stays small, where the saturator is linear.

namespace
{
    constexpr float amplitude = 0.01f;
    constexpr double pi = 3.14159265358979323846;
    // 10^-0.5 / tanh(1): the stage's small-signal slope at drive 1.
    constexpr double stageSlope = 0.41522;

    struct Controls
    {
        float tight = 0, body = 0, bite = 0, fizz = 0, air = 0;
    };

    // The left channel's output of a tone stage with the given controls.
    std::vector<float> stageOutput (double rate, const std::vector<float>& input, Controls controls)
    {
        SettingTracks settings;
        settings.tight.steady = controls.tight;
        settings.body.steady = controls.body;
        settings.bite.steady = controls.bite;
        settings.fizz.steady = controls.fizz;
        settings.air.steady = controls.air;

        const auto length = static_cast<int> (input.size());
        StereoToneStage stage;
        stage.design (rate);
        stage.reset();
        stage.allocate (length);

        std::vector<float> left (input.size()), right (input.size());
        stage.process (input.data(), input.data(), left.data(), right.data(), length, settings);
        return left;
    }

    // The difference signal after the filters have settled.
    std::vector<double> bandDifference (double rate, double frequency, Controls moved)
    {
        const auto settle = static_cast<int> (rate * 0.1);
        const auto cycles = std::round (0.5 * frequency);
        const auto length = static_cast<int> (std::round (cycles * rate / frequency));

        // Whole batches, as the stage reads them.
        std::vector<float> sine (static_cast<size_t> (VectorMaths::roundUpToBatches (settle + length)));
        for (int i = 0; i < settle + length; ++i)
            sine[static_cast<size_t> (i)] = amplitude * static_cast<float> (std::sin (2.0 * pi * frequency * i / rate));

        const auto base = stageOutput (rate, sine, {});
        const auto changed = stageOutput (rate, sine, moved);

        std::vector<double> difference;
        for (int i = settle; i < settle + length; ++i)
            difference.push_back (static_cast<double> (changed[static_cast<size_t> (i)]) - static_cast<double> (base[static_cast<size_t> (i)]));

        return difference;
    }

    // Amplitude of the component at the given frequency over a whole number of cycles.
    double amplitudeAt (const std::vector<double>& signal, double rate, double frequency)
    {
        std::complex<double> sum;
        for (size_t i = 0; i < signal.size(); ++i)
            sum += signal[i] * std::polar (1.0, -2.0 * pi * frequency * static_cast<double> (i) / rate);

        return 2.0 * std::abs (sum) / static_cast<double> (signal.size());
    }

    double decibels (double gain)
    {
        return 20.0 * std::log10 (gain);
    }

    struct BandCase
    {
        const char* band;
        double frequency;
        double expectedDecibels;
    };

    double measuredBandDecibels (const char* band, double rate, double frequency)
    {
        const auto gainOf = [&] (Controls moved, double weight)
        {
            return amplitudeAt (bandDifference (rate, frequency, moved), rate, frequency)
                   / (stageSlope * weight * amplitude);
        };

        const std::string name (band);
        if (name == "low")       return decibels (gainOf ({ -12, 0, 0, 0, 0 }, 0.24));
        if (name == "low mids")  return decibels (gainOf ({ 0, 12, 0, 0, 0 }, 1.2365));
        if (name == "upper mids") return decibels (gainOf ({ 0, 0, -12, 0, 0 }, 0.4339));
        if (name == "top")       return decibels (gainOf ({ 0, 0, 0, 0, -12 }, 0.54));

        // Air +12 adds 0.54 of the top band and 0.18 of the upper band, Air -12
        // takes the same top share away: their sum is the upper band alone.
        auto lifted = bandDifference (rate, frequency, { 0, 0, 0, 0, 12 });
        const auto lowered = bandDifference (rate, frequency, { 0, 0, 0, 0, -12 });
        for (size_t i = 0; i < lifted.size(); ++i)
            lifted[i] += lowered[i];

        return decibels (amplitudeAt (lifted, rate, frequency) / (stageSlope * 0.18 * amplitude));
    }
}

class FilterResponse : public testing::TestWithParam<double> {};

TEST_P (FilterResponse, BandEdgesAreThreeDecibelsDownAndBandCentresAtUnity)
{
    const auto rate = GetParam();
    const BandCase cases[] {
        { "low",        180.0,  -3.0103 },
        { "upper",      3300.0, -3.0103 },
        { "top",        5200.0, -3.0103 },
        { "low mids",   340.0,   0.0 },
        { "upper mids", 2300.0,  0.0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.band << " at " << c.frequency << " Hz, rate " << rate);
        EXPECT_NEAR (measuredBandDecibels (c.band, rate, c.frequency), c.expectedDecibels, 0.05);
    }
}

TEST_P (FilterResponse, BandsPassWhatTheyShouldAndStopTheRest)
{
    const auto rate = GetParam();

    // Far inside and far outside each band, one octave-and-more away.
    EXPECT_NEAR (measuredBandDecibels ("low", rate, 40.0), 0.0, 0.2);
    EXPECT_LT (measuredBandDecibels ("low", rate, 2000.0), -30.0);
    EXPECT_NEAR (measuredBandDecibels ("top", rate, 15000.0), 0.0, 0.3);
    EXPECT_LT (measuredBandDecibels ("top", rate, 500.0), -30.0);
    EXPECT_LT (measuredBandDecibels ("low mids", rate, 5000.0), -15.0);
}

INSTANTIATE_TEST_SUITE_P (AtHostRates, FilterResponse, testing::Values (44100.0, 48000.0, 96000.0),
                          [] (const auto& rate) { return std::to_string (static_cast<int> (rate.param)) + "Hz"; });
