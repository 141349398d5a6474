#include "processor/VellicorAudioProcessor.h"
#include "processor/FiniteSamples.h"
#include "processor/OutputStages.h"
#include "processor/RoomReverbSettings.h"

#include <algorithm>

namespace
{
    constexpr double toneRampSeconds = 0.03;
    constexpr double spaceRampSeconds = 0.04;

    // Sections are at most this long, however long the host's blocks: the
    // working signals of one section stay in the core's fast caches.
    constexpr int longestSection = 512;
}

void VellicorAudioProcessor::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    currentSampleRate = sampleRate;
    updateFilterCoefficients();
    resetDspState();
    allocateSections (maximumExpectedSamplesPerBlock);

    // Start from the present settings, so nothing ramps up from 0 when playback starts.
    const auto present = chainParameterSources.read();
    const auto start = [sampleRate] (juce::SmoothedValue<float>& smoother, double rampSeconds, float value)
    {
        smoother.reset (sampleRate, rampSeconds);
        smoother.setCurrentAndTargetValue (value);
    };

    start (tightSmoother, toneRampSeconds, present.tight);
    start (bodySmoother, toneRampSeconds, present.body);
    start (biteSmoother, toneRampSeconds, present.bite);
    start (fizzSmoother, toneRampSeconds, present.fizz);
    start (airSmoother, toneRampSeconds, present.air);
    start (widthSmoother, spaceRampSeconds, present.width);
    start (roomSmoother, spaceRampSeconds, present.room);
    start (mixSmoother, toneRampSeconds, present.mix);
    start (outputGainSmoother, toneRampSeconds, present.outputGain);
    start (powerSmoother, toneRampSeconds, present.power);
}

void VellicorAudioProcessor::allocateSections (int maximumBlockSize)
{
    // A host that announces nothing useful gets the longest sections.
    const auto sectionLength = maximumBlockSize > 0 ? std::min (maximumBlockSize, longestSection) : longestSection;
    sections.allocate (sectionLength);
    toneStage.allocate (sectionLength);
}

void VellicorAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;

    // Never reach past the buffer, whatever the bus layout claims.
    const auto numIn = std::min (getTotalNumInputChannels(), buffer.getNumChannels());
    const auto numOut = std::min (getTotalNumOutputChannels(), buffer.getNumChannels());
    const auto numSamples = buffer.getNumSamples();

    for (auto channel = numIn; channel < numOut; ++channel)
        buffer.clear (channel, 0, numSamples);

    const auto targets = chainParameterSources.read();
    setSmootherTargets (targets);
    applyRoomToReverb (targets.room);

    BlockMeters meters;
    auto* left = numIn >= 1 ? buffer.getWritePointer (0) : nullptr;
    auto* right = numIn >= 2 ? buffer.getWritePointer (1) : nullptr;

    // A block longer than the sections runs as several, one after the
    // other, so a host that sends more than it announced gets every sample
    // processed without anything growing on the audio thread.
    for (int start = 0; start < numSamples; start += sections.capacity())
    {
        const auto length = std::min (sections.capacity(), numSamples - start);
        processSection (left != nullptr ? left + start : nullptr, right != nullptr ? right + start : nullptr,
                        length, meters);
    }

    publishMeters (meters, numIn, numSamples);
}

// The chain over one section, in the order of the signal flow.
void VellicorAudioProcessor::processSection (float* left, float* right, int numSamples, BlockMeters& meters)
{
    readDryInput (left, right, numSamples);
    const auto settings = advanceSmoothers (numSamples);

    toneStage.process (sections.dryLeft.data(), sections.dryRight.data(),
                       sections.wetLeft.data(), sections.wetRight.data(), numSamples, settings);

    reverb.processStereo (sections.wetLeft.data(), sections.wetRight.data(), numSamples);
    recoverFromNonFiniteState (numSamples);

    mixToOutput (left, right, numSamples, settings, meters);
}

void VellicorAudioProcessor::readDryInput (const float* left, const float* right, int numSamples)
{
    auto* dryLeft = sections.dryLeft.data();
    auto* dryRight = sections.dryRight.data();

    // A missing left channel reads as silence, a missing right one as the left
    // input. The right-hand side still runs its own filter set with one input
    // channel, so neither side steps the other's filter state. Samples the
    // chain cannot carry (NaN, infinities, absurd magnitudes) read as silence
    // everywhere: tone stage, reverb, dry path and meters.
    const auto read = [numSamples] (const float* channel, float* dry)
    {
        for (int i = 0; i < numSamples; ++i)
            dry[i] = FiniteSamples::readable (channel[i]);

        // The batch that holds the last sample reads silence after it.
        std::fill (dry + numSamples, dry + VectorMaths::roundUpToBatches (numSamples), 0.0f);
    };

    if (left != nullptr)
        read (left, dryLeft);
    else
        std::fill (dryLeft, dryLeft + VectorMaths::roundUpToBatches (numSamples), 0.0f);

    read (right != nullptr ? right : dryLeft, dryRight);
}

// The input never carries a non-finite value in, so this only acts if the
// chain's state has gone wrong some other way: the section's wet samples that
// are not finite become silence, and the filters and the reverb start afresh,
// so the next section is clean again.
void VellicorAudioProcessor::recoverFromNonFiniteState (int numSamples)
{
    const auto leftWasBad = FiniteSamples::silenceNonFinite (sections.wetLeft.data(), numSamples);
    const auto rightWasBad = FiniteSamples::silenceNonFinite (sections.wetRight.data(), numSamples);

    if (leftWasBad || rightWasBad)
        resetDspState();
}

SettingTracks VellicorAudioProcessor::advanceSmoothers (int numSamples)
{
    return { sections.follow (tightSmoother, 0, numSamples),      sections.follow (bodySmoother, 1, numSamples),
             sections.follow (biteSmoother, 2, numSamples),       sections.follow (fizzSmoother, 3, numSamples),
             sections.follow (airSmoother, 4, numSamples),        sections.follow (widthSmoother, 5, numSamples),
             sections.follow (roomSmoother, 6, numSamples),       sections.follow (mixSmoother, 7, numSamples),
             sections.follow (outputGainSmoother, 8, numSamples), sections.follow (powerSmoother, 9, numSamples) };
}

namespace
{
    // What mixToOutput gathers for the meters, per lane of a batch or for one sample.
    template <typename Value>
    struct Gathered
    {
        Value largestInput[2] { Value (0.0f), Value (0.0f) };
        Value largestOutput[2] { Value (0.0f), Value (0.0f) };
        Value overshootSum = Value (0.0f);
    };

    struct SectionSignals
    {
        const float* dryLeft;
        const float* dryRight;
        const float* wetLeft;
        const float* wetRight;
        float* left;    // the host's channels, null where missing
        float* right;
        const SettingTracks& settings;
        bool powerFullyOff;
    };

    // With power fully off, the host's own samples leave untouched, bit for
    // bit; only those that are not finite leave as silence.
    template <typename Value>
    Value untouched (const float* channel, int i, Value dry)
    {
        return channel != nullptr ? FiniteSamples::finiteOrSilence (VectorMaths::loadAs<Value> (channel + i)) : dry;
    }

    // Width, mix, output gain, the clip measure, the power crossfade and the
    // meter peaks for sample i (a float), or samples i to i + 3 (a batch).
    template <typename Value>
    void mixSamplesToOutput (const SectionSignals& s, int i, Gathered<Value>& gathered)
    {
        using VectorMaths::loadAs;
        const auto dryLeft = loadAs<Value> (s.dryLeft + i);
        const auto dryRight = loadAs<Value> (s.dryRight + i);

        const auto wide = OutputStages::widen (loadAs<Value> (s.wetLeft + i), loadAs<Value> (s.wetRight + i),
                                               s.settings.width.at<Value> (i));
        const auto mix = s.settings.mix.at<Value> (i);
        const auto gain = s.settings.outputGain.at<Value> (i);
        const auto outputLeft = OutputStages::blend (dryLeft, wide.left, mix) * gain;
        const auto outputRight = OutputStages::blend (dryRight, wide.right, mix) * gain;

        // Measured before the power crossfade, and on both sides whatever the channel count.
        gathered.overshootSum += OutputStages::overshoot (outputLeft) + OutputStages::overshoot (outputRight);

        const auto power = s.settings.power.at<Value> (i);
        const auto outLeft = s.powerFullyOff ? untouched (s.left, i, dryLeft) : OutputStages::blend (dryLeft, outputLeft, power);
        const auto outRight = s.powerFullyOff ? untouched (s.right, i, dryRight) : OutputStages::blend (dryRight, outputRight, power);

        gathered.largestInput[0] = VectorMaths::max (gathered.largestInput[0], VectorMaths::abs (dryLeft));
        gathered.largestOutput[0] = VectorMaths::max (gathered.largestOutput[0], VectorMaths::abs (outLeft));

        if (s.left != nullptr)
            VectorMaths::store (s.left + i, outLeft);

        if (s.right != nullptr)
        {
            VectorMaths::store (s.right + i, outRight);
            gathered.largestInput[1] = VectorMaths::max (gathered.largestInput[1], VectorMaths::abs (dryRight));
            gathered.largestOutput[1] = VectorMaths::max (gathered.largestOutput[1], VectorMaths::abs (outRight));
        }
    }
}

void VellicorAudioProcessor::mixToOutput (float* left, float* right, int numSamples,
                                          const SettingTracks& settings, BlockMeters& meters)
{
    using VectorMaths::Batch;
    const SectionSignals signals { sections.dryLeft.data(), sections.dryRight.data(),
                                   sections.wetLeft.data(), sections.wetRight.data(), left, right, settings,
                                   settings.power.isSteadyAt (0.0f) };

    // Whole batches, then the samples after the last one one at a time: the
    // host's buffers end at the block's last sample.
    const auto wholeBatches = numSamples / static_cast<int> (VectorMaths::batchSize) * static_cast<int> (VectorMaths::batchSize);
    Gathered<Batch> batches;
    Gathered<float> rest;

    for (int i = 0; i < wholeBatches; i += static_cast<int> (VectorMaths::batchSize))
        mixSamplesToOutput (signals, i, batches);

    for (int i = wholeBatches; i < numSamples; ++i)
        mixSamplesToOutput (signals, i, rest);

    for (size_t c = 0; c < 2; ++c)
    {
        meters.largestInput[c] = std::max ({ meters.largestInput[c], rest.largestInput[c],
                                             VectorMaths::largestOf (batches.largestInput[c]) });
        meters.largestOutput[c] = std::max ({ meters.largestOutput[c], rest.largestOutput[c],
                                              VectorMaths::largestOf (batches.largestOutput[c]) });
    }

    meters.overshootSum += xsimd::hadd (batches.overshootSum) + rest.overshootSum;
}

void VellicorAudioProcessor::setSmootherTargets (const ChainSettings& targets)
{
    // An unchanged target leaves a running ramp alone; a new one ramps from
    // wherever the value stands now.
    tightSmoother.setTargetValue (targets.tight);
    bodySmoother.setTargetValue (targets.body);
    biteSmoother.setTargetValue (targets.bite);
    fizzSmoother.setTargetValue (targets.fizz);
    airSmoother.setTargetValue (targets.air);
    widthSmoother.setTargetValue (targets.width);
    roomSmoother.setTargetValue (targets.room);
    mixSmoother.setTargetValue (targets.mix);
    outputGainSmoother.setTargetValue (targets.outputGain);
    powerSmoother.setTargetValue (targets.power);
}

void VellicorAudioProcessor::applyRoomToReverb (float room)
{
    // From Room's target, not its ramp: the reverb glides its own levels.
    reverbParameters = roomReverbSettings (room);
    reverb.setParameters (reverbParameters);
}
