#include "processor/BandRingingBound.h"
#include "processor/ChannelToneStage.h"
#include "processor/TailLength.h"
#include "processor/ToneBandDesigns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

// The tail allows for the band filters' ringing after the largest input from
// a bound on each filter's ringing, worked out from its design at the rate,
// and a few figures about the tone stage. These hold the bound to the
// filters' responses as they run and the figures to the stage's maths, so
// that an error in either cannot leave the tail short unseen: no input
// played through the chain comes close enough to the bound to show a small
// one.

namespace
{
    // The rates hosts run at, up to the highest; 4 kHz, where the top three
    // bands are held at 0.45 of the rate; and the rates just above twice a
    // band's frequency (2300, 3300 and 5200 Hz), at which that band is
    // designed just under half the rate and rings slowest.
    constexpr double ratesTried[] { 4000.0,   4601.0,   6601.0,   8000.0,   10401.0,  11025.0,  16000.0,  22050.0,
                                    32000.0,  44100.0,  48000.0,  88200.0,  96000.0,  176400.0, 192000.0, 352800.0,
                                    384000.0, 705600.0, 768000.0 };

    // A designed filter's impulse response, as the chain's filters compute it.
    std::vector<double> impulseResponse (const ToneBandDesigns::Coefficients& design, int length)
    {
        // b0 b1 b2 a1 a2, with a0 divided out.
        const auto* c = design.getRawCoefficients();
        std::vector<double> response;
        double state1 = 0.0, state2 = 0.0;

        for (int i = 0; i < length; ++i)
        {
            const auto input = i == 0 ? 1.0 : 0.0;
            const auto output = c[0] * input + state1;
            state1 = c[1] * input - c[3] * output + state2;
            state2 = c[2] * input - c[4] * output;
            response.push_back (output);
        }

        return response;
    }

    // The response's magnitude summed from each sample to its end.
    std::vector<double> magnitudeSummedFrom (const std::vector<double>& response)
    {
        std::vector<double> sums (response.size() + 1, 0.0);

        for (auto k = response.size(); k-- > 0;)
            sums[k] = sums[k + 1] + std::abs (response[k]);

        return sums;
    }

    double largestMagnitude (std::vector<double>::const_iterator begin, std::vector<double>::const_iterator end)
    {
        double largest = 0.0;
        std::for_each (begin, end, [&largest] (double sample) { largest = std::max (largest, std::abs (sample)); });
        return largest;
    }
}

// Once an input up to some level has stopped, a filter's output n samples
// later is at most that level times its response's magnitude summed from n,
// and an input whose signs follow the response gets that close. The bound
// must never fall below the sum, nor stand more than eight times above it,
// so that the tail does not overstate by much.
TEST (BandRingingAllowance, EveryBandsBoundHoldsItsRingingAtEveryRateWithoutOverstatingIt)
{
    constexpr auto roundingRoom = 1.0 + 1.0e-9;
    constexpr auto largestOverstatement = 8.0;

    for (const auto rate : ratesTried)
    {
        const auto designs = ToneBandDesigns::designFor (rate);
        const auto bounds = BandRingingBound::ofBandsAt (rate);

        for (size_t band = 0; band < designs.size(); ++band)
        {
            const auto& bound = bounds[band];
            ASSERT_TRUE (bound.diesOut()) << "band " << band << " at " << rate << " Hz";

            // Checked over 110 of the bound's time constants, as far as the
            // tail follows it (it falls by some 950 dB), and summed over
            // twice that, so that what the sum leaves out is far below the
            // bound where it is checked.
            const auto timeConstant = -1.0 / std::log (bound.decayPerSample);
            const auto checkedLength = static_cast<int> (110.0 * timeConstant);
            const auto sums = magnitudeSummedFrom (impulseResponse (*designs[band], 2 * checkedLength));

            for (int n = 1; n < checkedLength; ++n)
            {
                const auto sum = sums[static_cast<size_t> (n)];
                const auto allowed = bound.after (n);

                if (sum > allowed * roundingRoom || allowed > largestOverstatement * sum)
                {
                    ADD_FAILURE() << "band " << band << " at " << rate << " Hz rings " << sum << " times its input "
                                  << n << " samples after the stop, against a bound of " << allowed;
                    break;
                }
            }
        }
    }
}

// At some rates within a hertz or two above twice a band's frequency, the
// framework's design in floats puts a pole on or outside the unit circle, so
// that its response never dies out (the chain holds such a band lower): no
// bound may be given for it.
TEST (BandRingingAllowance, NoBoundIsGivenForADesignWhoseResponseNeverDiesOut)
{
    using Coefficients = ToneBandDesigns::Coefficients;
    const struct { const char* band; double rate; Coefficients::Ptr design; } cases[] {
        { "3300 Hz high-pass", 6600.1, Coefficients::makeHighPass (6600.1, 3300.0f) },
        { "5200 Hz high-pass", 10400.1, Coefficients::makeHighPass (10400.1, 5200.0f) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.band);

        // A minute's response: one that has not fallen by its end rings on.
        constexpr int stretch = 1000;
        const auto response = impulseResponse (*c.design, static_cast<int> (60.0 * c.rate));
        ASSERT_GE (largestMagnitude (response.end() - stretch, response.end()),
                   largestMagnitude (response.begin() + 1, response.begin() + 1 + stretch));

        EXPECT_FALSE (BandRingingBound::of (*c.design).diesOut());
    }
}

// The stage with no input of its own, only its bands' ringing: whatever the
// settings, its saturator takes in at most the weights' sum times the
// largest band, and gives out no more than its steepest slope allows, nor
// more than its ceiling.
TEST (BandRingingAllowance, TheToneStageTakesInAndPassesNoMoreOfTheRingingThanAllowed)
{
    const float settingValues[] { -12.0f, -6.0f, 0.0f, 6.0f, 12.0f };
    const float bandLevels[] { 1.0e-3f, 1.0f, 1.0e3f, 1.0e30f };
    const auto roundingRoom = 1.0 + 1.0e-6;

    for (const auto tight : settingValues)
    for (const auto body : settingValues)
    for (const auto bite : settingValues)
    for (const auto fizz : settingValues)
    for (const auto air : settingValues)
    for (const auto room : { 0.0f, 1.0f })
    {
        const auto weights = ChannelToneStage::weightsFor (tight, body, bite, fizz, air, room);

        for (const auto level : bandLevels)
        {
            double largestTakenIn = 0.0;

            // Every sign of every band, each at the level.
            for (int signs = 0; signs < 32; ++signs)
            {
                const auto at = [signs, level] (int band) { return (signs >> band & 1) != 0 ? -level : level; };
                const ChannelToneStage::Bands bands { at (0), at (1), at (2), at (3), at (4) };
                const auto takenIn = ChannelToneStage::mixBands (0.0f, bands, weights);
                largestTakenIn = std::max (largestTakenIn, static_cast<double> (std::abs (takenIn)));

                const auto passed = std::abs (static_cast<double> (ChannelToneStage::saturate (takenIn, weights)));
                const auto allowed = std::min (TailLength::toneStageCeiling,
                                               TailLength::toneStageSteepestSlope * std::abs (takenIn));
                ASSERT_LE (passed, allowed * roundingRoom)
                    << "Tight " << tight << ", Body " << body << ", Bite " << bite << ", Fizz " << fizz << ", Air "
                    << air << ", Room " << room << ", bands at " << level;
            }

            ASSERT_LE (largestTakenIn, TailLength::largestBandWeights * level * roundingRoom)
                << "Tight " << tight << ", Body " << body << ", Bite " << bite << ", Fizz " << fizz << ", Air " << air
                << ", bands at " << level;
        }
    }
}
