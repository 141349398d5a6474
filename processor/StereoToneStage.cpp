#include "processor/StereoToneStage.h"

namespace
{
    using VectorMaths::Batch;
    using ChannelToneStage::BandsOf;
    using ChannelToneStage::WeightsOf;
    // Two floats at a time, to move pairs of lanes as one.
    using Pairs = xsimd::batch<double, xsimd::sse2>;

    // Four samples' registers ([left, right, -, -] each) turned into a batch
    // of four left samples and a batch of four right ones.
    std::pair<Batch, Batch> splitLanes (const StereoToneStage::Lanes* four)
    {
        const auto load = [four] (int k) { return Batch::load_aligned (reinterpret_cast<const float*> (four + k)); };

        // [l0 l1 r0 r1] and [l2 l3 r2 r3], then their low and high halves joined.
        const auto first = xsimd::bitwise_cast<Pairs> (xsimd::zip_lo (load (0), load (1)));
        const auto second = xsimd::bitwise_cast<Pairs> (xsimd::zip_lo (load (2), load (3)));
        return { xsimd::bitwise_cast<Batch> (xsimd::zip_lo (first, second)),
                 xsimd::bitwise_cast<Batch> (xsimd::zip_hi (first, second)) };
    }

    // The reverse: four left and four right samples into four registers
    // [left, right, 0, 0], for whole batches (the dry signals are padded).
    void joinLanes (const float* left, const float* right, StereoToneStage::Lanes* lanes, int numSamples)
    {
        const Pairs silence (0.0);

        for (int i = 0; i < numSamples; i += static_cast<int> (VectorMaths::batchSize))
        {
            const auto l = VectorMaths::loadAs<Batch> (left + i);
            const auto r = VectorMaths::loadAs<Batch> (right + i);
            // [l0 r0 l1 r1] and [l2 r2 l3 r3], each pair then alone in its register.
            const auto first = xsimd::bitwise_cast<Pairs> (xsimd::zip_lo (l, r));
            const auto second = xsimd::bitwise_cast<Pairs> (xsimd::zip_hi (l, r));
            auto* out = reinterpret_cast<float*> (lanes + i);
            xsimd::bitwise_cast<Batch> (xsimd::zip_lo (first, silence)).store_aligned (out);
            xsimd::bitwise_cast<Batch> (xsimd::zip_hi (first, silence)).store_aligned (out + 4);
            xsimd::bitwise_cast<Batch> (xsimd::zip_lo (second, silence)).store_aligned (out + 8);
            xsimd::bitwise_cast<Batch> (xsimd::zip_hi (second, silence)).store_aligned (out + 12);
        }
    }

    // Each filter's samples depend on its previous ones, so one filter over a
    // long run waits on its own arithmetic. Short runs of all five in turn let
    // the processor overlap the five independent filters.
    constexpr size_t filterRun = 8;

    WeightsOf<Batch> weightsAt (const SettingTracks& s, int i)
    {
        return ChannelToneStage::weightsFor (s.tight.at<Batch> (i), s.body.at<Batch> (i), s.bite.at<Batch> (i),
                                             s.fizz.at<Batch> (i), s.air.at<Batch> (i), s.room.at<Batch> (i));
    }
}

void StereoToneStage::design (double sampleRate)
{
    const auto designs = ToneBandDesigns::designFor (sampleRate);

    // Each filter keeps the coefficient object it was built with; only the
    // values are copied in.
    for (size_t band = 0; band < filters.size(); ++band)
        *filters[band].coefficients = *designs[band];
}

void StereoToneStage::reset()
{
    for (auto& filter : filters)
        filter.reset();
}

void StereoToneStage::allocate (int maximumSectionLength)
{
    const auto size = static_cast<size_t> (VectorMaths::roundUpToBatches (std::max (maximumSectionLength, 1)));
    laneInput.assign (size, Lanes::expand (0.0f));

    for (auto& band : laneBands)
        band.assign (size, Lanes::expand (0.0f));
}

void StereoToneStage::process (const float* dryLeft, const float* dryRight, float* wetLeft, float* wetRight,
                               int numSamples, const SettingTracks& settings)
{
    splitIntoBands (dryLeft, dryRight, numSamples);

    // Steady settings give every batch the same weights, worked out once.
    const auto steady = settings.toneIsSteady();
    auto weights = steady ? weightsAt (settings, 0) : WeightsOf<Batch> {};

    for (int i = 0; i < numSamples; i += static_cast<int> (VectorMaths::batchSize))
    {
        if (! steady)
            weights = weightsAt (settings, i);

        BandsOf<Batch> left, right;
        const auto index = static_cast<size_t> (i);
        std::tie (left.low, right.low) = splitLanes (&laneBands[0][index]);
        std::tie (left.upper, right.upper) = splitLanes (&laneBands[1][index]);
        std::tie (left.lowMids, right.lowMids) = splitLanes (&laneBands[2][index]);
        std::tie (left.upperMids, right.upperMids) = splitLanes (&laneBands[3][index]);
        std::tie (left.top, right.top) = splitLanes (&laneBands[4][index]);

        VectorMaths::store (wetLeft + i, ChannelToneStage::process (VectorMaths::loadAs<Batch> (dryLeft + i), left, weights));
        VectorMaths::store (wetRight + i, ChannelToneStage::process (VectorMaths::loadAs<Batch> (dryRight + i), right, weights));
    }
}

void StereoToneStage::splitIntoBands (const float* dryLeft, const float* dryRight, int numSamples)
{
    const auto length = static_cast<size_t> (numSamples);

    joinLanes (dryLeft, dryRight, laneInput.data(), numSamples);

    const auto* input = laneInput.data();
    const juce::dsp::AudioBlock<const Lanes> inputBlock (&input, 1, length);

    for (size_t start = 0; start < length; start += filterRun)
    {
        const auto run = std::min (filterRun, length - start);

        for (size_t band = 0; band < filters.size(); ++band)
        {
            auto* output = laneBands[band].data();
            auto outputBlock = juce::dsp::AudioBlock<Lanes> (&output, 1, length).getSubBlock (start, run);
            filters[band].process (juce::dsp::ProcessContextNonReplacing<Lanes> (inputBlock.getSubBlock (start, run), outputBlock));
        }
    }

    for (size_t band = 0; band < filters.size(); ++band)
    {
        // The batch that holds the last sample reads silence after it.
        std::fill (laneBands[band].begin() + static_cast<std::ptrdiff_t> (length),
                   laneBands[band].begin() + VectorMaths::roundUpToBatches (numSamples), Lanes::expand (0.0f));
    }
}
