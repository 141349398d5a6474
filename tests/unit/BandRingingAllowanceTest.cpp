#include "processor/ChannelToneStage.h"
#include "processor/TailLength.h"
#include "processor/ToneBandDesigns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

// The tail allows for the band filters' ringing after the largest input from
// a few figures about the filters and the tone stage. These hold them to the
// filters as designed and the stage's maths, so that a change to either
// that would ring longer cannot leave the tail short unseen: no input played
// through the chain comes close enough to the bound to show a small error
// in one of them.

namespace
{
    // The rates hosts run at, up to the highest.
    constexpr double hostRates[] { 8000.0,  11025.0,  16000.0,  22050.0,  32000.0,  44100.0,  48000.0,  88200.0,
                                   96000.0, 176400.0, 192000.0, 352800.0, 384000.0, 705600.0, 768000.0 };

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
}

// Once an input up to some level has stopped, a filter's output n samples
// later is at most that level times its response's magnitude summed from n.
TEST (BandRingingAllowance, EveryBandsRingingStaysWithinTheAllowanceAtEveryHostRate)
{
    const auto nepersPerSecond = TailLength::bandRingingDecibelsPerSecond * std::log (10.0) / 20.0;

    for (const auto rate : hostRates)
    {
        const auto designs = ToneBandDesigns::designFor (rate);
        // Long past where the allowance is checked, so that what the sum
        // leaves out is far below it.
        const auto length = static_cast<int> (0.3 * rate);
        const auto checkedLength = static_cast<int> (0.15 * rate);

        for (size_t band = 0; band < designs.size(); ++band)
        {
            const auto response = impulseResponse (*designs[band], length);
            std::vector<double> sumFrom (response.size() + 1, 0.0);

            for (auto k = response.size(); k-- > 0;)
                sumFrom[k] = sumFrom[k + 1] + std::abs (response[k]);

            for (int n = 1; n < checkedLength; ++n)
            {
                const auto allowed = TailLength::bandRingingPerInput * std::exp (-nepersPerSecond * (n - 1) / rate);

                if (sumFrom[static_cast<size_t> (n)] > allowed)
                {
                    ADD_FAILURE() << "band " << band << " at " << rate << " Hz rings " << sumFrom[static_cast<size_t> (n)]
                                  << " times its input " << n << " samples after the stop, over " << allowed;
                    break;
                }
            }
        }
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
