/*
 * Checks the band filter designs per sample rate: where a band's frequency reaches half the rate
 * it is moved to 45% of the rate, every design keeps both poles inside the unit circle, and above
 * 10.4 kHz the designs equal the framework's plain ones. designFor returns the bands in the order
 * the third test lists them: low-pass 180 Hz, high-pass 3300 Hz, band-passes at 340 Hz and 2300
 * Hz, and high-pass 5200 Hz. The last test covers a band that stays under half the rate but whose
 * framework design is still unstable, and checks that designFor falls back to 45% of the rate for
 * it.
 */
#include "processor/ToneBandDesigns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

TEST (ToneBandDesigns, ABandThatReachesHalfTheRateIsHeldAtFortyFivePercentOfIt)
{
    // A band "reaches" half the rate when frequency >= rate / 2. For example, 5200 at 8000 becomes
    // 0.45 * 8000 = 3600, and 5200 at 10400 (exactly half) becomes 4680. 5200 at 10401 has a
    // half-rate of 5200.5 and keeps 5200. 3300 at 6000 becomes 2700.
    const struct { float frequency; double rate; float designed; } cases[] {
        { 5200.0f, 8000.0, 3600.0f },   { 3300.0f, 8000.0, 3300.0f },  { 2300.0f, 8000.0, 2300.0f },
        { 5200.0f, 10400.0, 4680.0f },  { 5200.0f, 10401.0, 5200.0f }, { 5200.0f, 11025.0, 5200.0f },
        { 3300.0f, 6000.0, 2700.0f },   { 180.0f, 8000.0, 180.0f },    { 5200.0f, 44100.0, 5200.0f },
    };

    for (const auto& c : cases)
        EXPECT_FLOAT_EQ (ToneBandDesigns::frequencyAt (c.frequency, c.rate), c.designed)
            << c.frequency << " Hz at " << c.rate << " Hz";
}

TEST (ToneBandDesigns, EveryBandFilterIsStableAtEveryRate)
{
    // The rates span very low to very high, and include 10400 and 11025, which sit on either side
    // of the point where the 5200 Hz band stops reaching half the rate.
    std::vector<double> rates { 4000.0, 8000.0, 10000.0, 10400.0, 11025.0, 16000.0, 22050.0, 44100.0, 48000.0, 192000.0 };

    // Within a few hertz above twice a band's frequency, where the band is
    // designed just under half the rate and the float maths is at its limit.
    for (const auto twice : { 4600.0, 6600.0, 10400.0 })
        for (int step = 1; step <= 40; ++step)
            rates.push_back (twice + 0.1 * step);

    for (const auto rate : rates)
    {
        // Indexed by band in the fixed order given by the framework designs in the next test.
        const auto designs = ToneBandDesigns::designFor (rate);

        for (size_t band = 0; band < designs.size(); ++band)
        {
            // b0 b1 b2 a1 a2, with a0 divided out: both poles lie inside the
            // unit circle exactly when |a2| < 1 and |a1| < 1 + a2.
            const auto* c = designs[band]->getRawCoefficients();
            EXPECT_LT (std::abs (c[4]), 1.0f) << "band " << band << " at " << rate << " Hz";
            EXPECT_LT (std::abs (c[3]), 1.0f + c[4]) << "band " << band << " at " << rate << " Hz";
        }
    }
}

TEST (ToneBandDesigns, AboveTenPointFourKilohertzTheBandsAreTheFrameworksOwnDesigns)
{
    using Coefficients = ToneBandDesigns::Coefficients;

    // At 11025 half the rate is 5512.5, so even the 5200 Hz band stays below it and nothing is
    // held.
    for (const auto rate : { 11025.0, 44100.0, 96000.0 })
    {
        const auto designs = ToneBandDesigns::designFor (rate);
        const Coefficients::Ptr plain[] { Coefficients::makeLowPass (rate, 180.0f), Coefficients::makeHighPass (rate, 3300.0f),
                                          Coefficients::makeBandPass (rate, 340.0f, 0.7f), Coefficients::makeBandPass (rate, 2300.0f, 0.8f),
                                          Coefficients::makeHighPass (rate, 5200.0f) };

        for (size_t band = 0; band < designs.size(); ++band)
            for (size_t k = 0; k < 5; ++k)
                EXPECT_EQ (designs[band]->getRawCoefficients()[k], plain[band]->getRawCoefficients()[k])
                    << "band " << band << ", coefficient " << k << " at " << rate << " Hz";
    }
}

TEST (ToneBandDesigns, ABandWhoseFrameworkDesignComesOutUnstableIsHeldAtFortyFivePercentOfTheRate)
{
    using Coefficients = ToneBandDesigns::Coefficients;

    // At 10400.1 half the rate is 5200.05, and at 6600.1 it is 3300.05. The band stays below half
    // the rate in both cases, so frequencyAt alone would keep it.
    for (const auto& [rate, band, frequency] : { std::tuple { 10400.1, size_t (4), 5200.0f },
                                                  std::tuple { 6600.1, size_t (1), 3300.0f } })
    {
        SCOPED_TRACE (rate);
        // This must fail first: if the framework design were stable here, the comparison below
        // would prove nothing about the fallback.
        ASSERT_FALSE (ToneBandDesigns::isStable (*Coefficients::makeHighPass (rate, frequency)));

        // 0.45 * rate is computed in double and then narrowed. At 10400.1 that gives 4680.045 Hz.
        const auto held = Coefficients::makeHighPass (rate, static_cast<float> (0.45 * rate));
        const auto designed = ToneBandDesigns::designFor (rate)[band];

        for (size_t k = 0; k < 5; ++k)
            EXPECT_EQ (designed->getRawCoefficients()[k], held->getRawCoefficients()[k]) << "coefficient " << k;
    }
}
