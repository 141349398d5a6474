#include "processor/ChannelToneStage.h"
#include "tests/support/PreparedProcessor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

using namespace ChannelToneStage;

namespace
{
    struct DriveCase
    {
        float bite, room;
        float slope, ceiling;
    };

    // With every band silent the stage is the saturator alone on x.
    float stageWithoutBands (float x, float bite, float room)
    {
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
        EXPECT_NEAR (stageWithoutBands (1.0e-4f, c.bite, c.room) / 1.0e-4f, c.slope, 1.0e-4f);
        EXPECT_NEAR (stageWithoutBands (50.0f, c.bite, c.room), c.ceiling, 1.0e-5f);
        EXPECT_NEAR (stageWithoutBands (-50.0f, c.bite, c.room), -c.ceiling, 1.0e-5f);
    }
}

TEST (ChannelToneStage, LowBandGainFollowsTightAndStopsAtTwelve)
{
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
        EXPECT_EQ (shapeLowBand (low, 40.0f), shapeLowBand (low, 12.0f));
        EXPECT_EQ (shapeLowBand (low, -40.0f), shapeLowBand (low, -12.0f));
    }

    EXPECT_EQ (VellicorAudioProcessor::shapeLowBand (0.7f, 5.0f), shapeLowBand (0.7f, 5.0f));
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
        const auto weights = weightsFor (0.0f, c.body, c.bite, c.fizz, c.air, 0.0f);
        EXPECT_NEAR (mixBands (0.0f, c.bands, weights), c.added, 1.0e-4f);
    }
}

TEST (ChannelToneStage, NoFizzSettingRaisesTheHighBands)
{
    for (float fizz = -12.0f; fizz <= 12.0f; fizz += 0.25f)
    {
        const auto weights = weightsFor (0.0f, 0.0f, 0.0f, fizz, 0.0f, 0.0f);
        EXPECT_LE (mixBands (0.0f, { 0, 1, 0, 0, 0 }, weights), 0.0f) << "fizz " << fizz;
        EXPECT_LE (mixBands (0.0f, { 0, 0, 0, 0, 1 }, weights), 0.0f) << "fizz " << fizz;
    }
}

TEST (ChannelToneStage, TheWeightsCacheGivesExactlyTheFreshWeights)
{
    // Steady stretches, ramps of one control at a time and jumps of several.
    struct Step { float tight, body, bite, fizz, air, room; };
    std::vector<Step> steps;
    for (int i = 0; i < 40; ++i)
    {
        const auto ramp = static_cast<float> (i) * 0.3f;
        steps.push_back ({ 3.0f, 2.5f, 4.0f, 4.5f, 1.5f, 0.25f });
        steps.push_back ({ ramp - 6.0f, 2.5f, 4.0f, 4.5f, 1.5f, 0.25f });
        steps.push_back ({ 3.0f, -ramp, 4.0f, 4.5f, 1.5f, 0.25f });
        steps.push_back ({ 3.0f, -ramp, ramp - 6.0f, -ramp, ramp, 0.01f * ramp });
        steps.push_back ({ 3.0f, -ramp, ramp - 6.0f, -ramp, ramp, 0.01f * ramp });
    }

    WeightsCache cache;
    for (const auto& s : steps)
    {
        const auto cached = cache.follow (s.tight, s.body, s.bite, s.fizz, s.air, s.room);
        const auto fresh = weightsFor (s.tight, s.body, s.bite, s.fizz, s.air, s.room);
        ASSERT_EQ (std::memcmp (&cached, &fresh, sizeof (Weights)), 0);
    }
}

TEST (ChannelToneStage, EachFilterSetKeepsItsOwnState)
{
    auto stepped = makePreparedProcessor (48000.0);
    auto untouched = makePreparedProcessor (48000.0);
    const auto noise = makeNoise (1, 2000, 0.5f);

    for (int i = 0; i < 1000; ++i)
        stepped->processChannelSample (noise.getSample (0, i), 0, 6.0f, 3.0f, 3.0f, 3.0f, 3.0f, 0.5f);

    for (int i = 1000; i < 2000; ++i)
    {
        const auto x = noise.getSample (0, i);
        ASSERT_EQ (stepped->processChannelSample (x, 1, 6.0f, 3.0f, 3.0f, 3.0f, 3.0f, 0.5f),
                   untouched->processChannelSample (x, 1, 6.0f, 3.0f, 3.0f, 3.0f, 3.0f, 0.5f));
    }
}
