/*
 * Checks the per-channel tone stage against numbers worked out by hand. weightsFor turns the six
 * settings into weights, mixBands adds x and the weighted bands, process continues through the
 * saturator, and shapeLowBand shapes the low band alone. The batched form must match the scalar
 * form lane by lane, and the stereo stage must keep each channel's filter state apart. Silent
 * bands reduce the stage to its saturator, which is how the drive is measured.
 */
#include "processor/ChannelToneStage.h"
#include "processor/StereoToneStage.h"
#include "tests/support/PreparedProcessor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace ChannelToneStage;

namespace
{
    // bite and room are the settings; slope is the expected gain for a tiny input, and ceiling is
    // the output that an input far past saturation reaches.
    struct DriveCase
    {
        float bite, room;
        float slope, ceiling;
    };

    // With every band silent the stage is the saturator alone on x.
    float stageWithoutBands (float x, float bite, float room)
    {
        // Tight, Body, Fizz and Air stay at 0, since the cases vary only Bite and Room.
        return process (x, Bands {}, weightsFor (0.0f, 0.0f, bite, 0.0f, 0.0f, room));
    }
}

TEST (ChannelToneStage, SlopeAndCeilingFollowTheDrive)
{
    const DriveCase cases[] {
        { 0.0f,   0.0f, 0.41522f, 0.41522f },   // drive 1
        { 0.0f,   1.0f, 0.50005f, 0.35718f },   // drive 1.4
        { -12.0f, 1.0f, 0.50005f, 0.35718f },   // Bite below 0 does not lower the drive
        { 12.0f,  1.0f, 0.86155f, 0.31910f },   // drive 2.7
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << "bite " << c.bite << ", room " << c.room);
        // At 1e-4 the saturator is close to linear, so output over input gives the slope; at plus
        // and minus 50 it has flattened, so the output is the ceiling with the input's sign.
        EXPECT_NEAR (stageWithoutBands (1.0e-4f, c.bite, c.room) / 1.0e-4f, c.slope, 1.0e-4f);
        EXPECT_NEAR (stageWithoutBands (50.0f, c.bite, c.room), c.ceiling, 1.0e-5f);
        EXPECT_NEAR (stageWithoutBands (-50.0f, c.bite, c.room), -c.ceiling, 1.0e-5f);
    }
}

TEST (ChannelToneStage, LowBandGainFollowsTightAndStopsAtTwelve)
{
    // At a small input, tanh (drive * low) is close to drive * low. From the hand-worked figures
    // below, Tight 12 gives (3.2 - 1) * 0.28 + 0.66 = 1.276, and Tight -12 gives 0 * 0.1 + 1 -
    // 0.24 = 0.76.
    const struct { float tight, smallSignalGain; } cases[] {
        { 12.0f, 1.276f }, { 30.0f, 1.276f }, { 0.0f, 1.0f }, { -12.0f, 0.76f }, { -30.0f, 0.76f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << "tight " << c.tight);
        EXPECT_NEAR (shapeLowBand (1.0e-3f, c.tight) / 1.0e-3f, c.smallSignalGain, 1.0e-4f);
    }

    for (const auto low : { -0.9f, 0.3f, 2.5f })
    {
        // Settings past plus or minus 12 must give results bit-identical to 12 and -12, for a
        // negative, a small and a saturating low band.
        EXPECT_EQ (shapeLowBand (low, 40.0f), shapeLowBand (low, 12.0f));
        EXPECT_EQ (shapeLowBand (low, -40.0f), shapeLowBand (low, -12.0f));
    }
}

TEST (ChannelToneStage, LowBandGivesTheValuesWorkedOutByHand)
{
    // (tanh (drive * low) - low) * saturation + (clean + cut) * low, with
    //   Tight 12:  drive 3.2, saturation 0.28, clean 0.66, cut 0
    //   Tight 6:   drive 2.1, saturation 0.19, clean 0.83, cut 0
    //   Tight -12: drive 1,   saturation 0.1,  clean 1,    cut -0.24
    // At a low band of 2.5 tanh has all but reached 1.
    const struct { float tight, low, shaped; } cases[] {
        { 12.0f, 0.1f, 0.1246619f },    // tanh 0.32 = 0.3095069:   0.2095069 * 0.28 + 0.066
        { 12.0f, -0.5f, -0.4480672f },  // tanh -1.6 = -0.9216686: -0.4216686 * 0.28 - 0.33
        { 12.0f, 2.5f, 1.2299999f },    // tanh 8 = 0.9999998:     -1.5000002 * 0.28 + 1.65
        { 6.0f, 0.1f, 0.1033236f },     // tanh 0.21 = 0.2069665:   0.1069665 * 0.19 + 0.083
        { 6.0f, 2.5f, 1.7899895f },     // tanh 5.25 = 0.9999449:  -1.5000551 * 0.19 + 2.075
        { -12.0f, 0.1f, 0.0759668f },   // tanh 0.1 = 0.0996680:   -0.0003320 * 0.1 + 0.076
        { -12.0f, 2.5f, 1.7486614f },   // tanh 2.5 = 0.9866143:   -1.5133857 * 0.1 + 1.9
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << "tight " << c.tight << ", low band " << c.low);
        // The processor's own shapeLowBand and the namespace's must both give the hand-worked
        // values.
        EXPECT_NEAR (VellicorAudioProcessor::shapeLowBand (c.low, c.tight), c.shaped, 2.0e-6f);
        EXPECT_NEAR (shapeLowBand (c.low, c.tight), c.shaped, 2.0e-6f);
    }
}

TEST (ChannelToneStage, EachControlWeighsItsBands)
{
    struct BandCase
    {
        const char* name;
        float body, bite, fizz, air;
        Bands bands;
        float added;
    };

    // x = 0 and a unit sample in one band: the mix adds exactly that band's weight.
    const BandCase cases[] {
        { "Body +12 on the low mids",   12.0f, 0, 0, 0, { 0, 0, 1, 0, 0 },  1.2365f },
        { "Body -12 on the low mids",  -12.0f, 0, 0, 0, { 0, 0, 1, 0, 0 }, -0.5037f },
        { "Bite +12 on the upper mids", 0, 12.0f, 0, 0, { 0, 0, 0, 1, 0 },  1.1412f },
        { "Bite -12 on the upper mids", 0, -12.0f, 0, 0, { 0, 0, 0, 1, 0 }, -0.4339f },
        { "Fizz +12 on the upper band", 0, 0, 12.0f, 0, { 0, 1, 0, 0, 0 }, -0.6f },
        { "Fizz +12 on the top band",   0, 0, 12.0f, 0, { 0, 0, 0, 0, 1 }, -0.28f },
        { "Fizz -12 on the upper band", 0, 0, -12.0f, 0, { 0, 1, 0, 0, 0 }, -0.34f },
        { "Fizz -12 on the top band",   0, 0, -12.0f, 0, { 0, 0, 0, 0, 1 }, -0.22f },
        { "Air +12 on the top band",    0, 0, 0, 12.0f, { 0, 0, 0, 0, 1 },  0.54f },
        { "Air +12 on the upper band",  0, 0, 0, 12.0f, { 0, 1, 0, 0, 0 },  0.18f },
        { "Air -12 on the top band",    0, 0, 0, -12.0f, { 0, 0, 0, 0, 1 }, -0.54f },
        { "Air -12 on the upper band",  0, 0, 0, -12.0f, { 0, 1, 0, 0, 0 },  0.0f },
        { "all at 0",                   0, 0, 0, 0, { 0, 1, 1, 1, 1 },  0.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Tight and Room stay at 0 for every case.
        const auto weights = weightsFor (0.0f, c.body, c.bite, c.fizz, c.air, 0.0f);
        EXPECT_NEAR (mixBands (0.0f, c.bands, weights), c.added, 1.0e-4f);
    }
}

TEST (ChannelToneStage, NoFizzSettingRaisesTheHighBands)
{
    // Steps of 0.25 are exact in float, so the loop visits all 97 values from -12 to 12 and ends
    // on 12 itself.
    for (float fizz = -12.0f; fizz <= 12.0f; fizz += 0.25f)
    {
        const auto weights = weightsFor (0.0f, 0.0f, 0.0f, fizz, 0.0f, 0.0f);
        // Bands 1 and 4, the upper and top bands in the table above, must never get a positive
        // weight.
        EXPECT_LE (mixBands (0.0f, { 0, 1, 0, 0, 0 }, weights), 0.0f) << "fizz " << fizz;
        EXPECT_LE (mixBands (0.0f, { 0, 0, 0, 0, 1 }, weights), 0.0f) << "fizz " << fizz;
    }
}

TEST (ChannelToneStage, ABatchOfFourSamplesGivesWhatEachSampleGivesAlone)
{
    // Four lanes, each with its own input, bands and settings, far apart.
    using VectorMaths::Batch;
    const float x[] { 0.3f, -0.8f, 1.7f, -0.02f };
    const float low[] { 0.2f, -0.5f, 1.1f, 0.0f }, upper[] { 0.1f, 0.4f, -0.7f, 0.01f },
                lowMids[] { -0.3f, 0.2f, 0.6f, -0.02f }, upperMids[] { 0.05f, -0.1f, 0.9f, 0.03f },
                top[] { 0.01f, 0.3f, -0.4f, 0.0f };
    const float tight[] { 12.0f, -7.0f, 3.0f, 0.0f }, body[] { -12.0f, 4.0f, 2.5f, 12.0f },
                bite[] { 9.0f, -3.0f, 12.0f, -12.0f }, fizz[] { -12.0f, 6.0f, 4.5f, 0.0f },
                air[] { 12.0f, -12.0f, 1.5f, 5.0f }, room[] { 0.0f, 1.0f, 0.25f, 0.6f };

    const auto load = [] (const float* lanes) { return Batch::load_unaligned (lanes); };
    const BandsOf<Batch> bands { load (low), load (upper), load (lowMids), load (upperMids), load (top) };
    // Each lane carries its own settings, so weightsFor computes four independent sets of weights
    // at once.
    const auto weights = weightsFor (load (tight), load (body), load (bite), load (fizz), load (air), load (room));

    float lanes[4] {};
    process (load (x), bands, weights).store_unaligned (lanes);

    for (size_t k = 0; k < 4; ++k)
    {
        // The vectorised tanh and 10^x are within 2 ulp of the C library's.
        const auto alone = process (x[k], Bands { low[k], upper[k], lowMids[k], upperMids[k], top[k] },
                                    weightsFor (tight[k], body[k], bite[k], fizz[k], air[k], room[k]));
        // The tolerance scales with each lane's own value, so it would shrink to nothing for a
        // zero result; the next check keeps every lane away from zero.
        EXPECT_NEAR (lanes[k], alone, 1.0e-6f * std::abs (alone)) << "lane " << k;
        EXPECT_NE (alone, 0.0f);
    }
}

TEST (ChannelToneStage, EachChannelKeepsItsOwnFilterState)
{
    // The right channel's output depends on the right input alone, whatever
    // the left lane of the same filters carries.
    constexpr int length = 2000;
    const auto right = makeNoise (1, length, 0.5f, 1);
    SettingTracks settings;
    settings.tight.steady = 6.0f;
    settings.bite.steady = 3.0f;
    settings.air.steady = 3.0f;
    settings.room.steady = 0.5f;

    const auto renderRight = [&] (unsigned leftSeed)
    {
        const auto left = makeNoise (1, length, 0.8f, leftSeed);
        // A new stage for each render, designed at 48 kHz, reset and allocated for the whole
        // length, so nothing carries over from the first render into the second.
        StereoToneStage stage;
        stage.design (48000.0);
        stage.reset();
        stage.allocate (length);

        std::vector<float> wetLeft (length), wetRight (length);
        stage.process (left.getReadPointer (0), right.getReadPointer (0), wetLeft.data(), wetRight.data(), length, settings);
        return std::pair { wetLeft, wetRight };
    };

    // The left noise seeds, 2 and 3, differ, while the right input is the same noise each time.
    const auto [firstLeft, firstRight] = renderRight (2);
    const auto [secondLeft, secondRight] = renderRight (3);

    EXPECT_NE (firstLeft, secondLeft);
    // The left outputs must differ, showing that the left input reached the stage, while the right
    // outputs must match exactly.
    EXPECT_EQ (firstRight, secondRight);
}
