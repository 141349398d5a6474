#include "processor/VellicorAudioProcessor.h"
#include "processor/OutputStages.h"
#include "processor/RoomReverbSettings.h"

#include <algorithm>

namespace
{
    constexpr double toneRampSeconds = 0.03;
    constexpr double spaceRampSeconds = 0.04;
}

void VellicorAudioProcessor::prepareToPlay (double sampleRate, int)
{
    currentSampleRate = sampleRate;
    updateFilterCoefficients();
    resetDspState();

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

    // With no ramp under way every smoother would return its target all block
    // long, so the targets and their tone weights stand in for them.
    const auto steady = ! anySmootherRamping();
    const auto steadyWeights = steady ? toneWeights.follow (targets.tight, targets.body, targets.bite,
                                                            targets.fizz, targets.air, targets.room)
                                      : ChannelToneStage::Weights {};

    for (int i = 0; i < numSamples; ++i)
    {
        const auto s = steady ? targets : nextSmoothedSettings();
        const auto weights = steady ? steadyWeights
                                    : toneWeights.follow (s.tight, s.body, s.bite, s.fizz, s.air, s.room);

        // A missing left channel reads as silence, a missing right one as the left input.
        const auto inL = left != nullptr ? left[i] : 0.0f;
        const auto inR = right != nullptr ? right[i] : inL;

        // The right-hand side always runs its own filter set, even with one
        // input channel, so neither side steps the other's filter state.
        auto l = processChannelSample (inL, 0, weights);
        auto r = processChannelSample (inR, 1, weights);

        reverb.processStereo (&l, &r, 1);

        const auto wide = OutputStages::widen (l, r, s.width);
        const auto outputL = OutputStages::blend (inL, wide.left, s.mix) * s.outputGain;
        const auto outputR = OutputStages::blend (inR, wide.right, s.mix) * s.outputGain;

        // Measured before the power crossfade, and on both sides whatever the channel count.
        meters.overshootSum += OutputStages::overshoot (outputL) + OutputStages::overshoot (outputR);

        const auto outL = OutputStages::blend (inL, outputL, s.power);
        const auto outR = OutputStages::blend (inR, outputR, s.power);

        if (left != nullptr)
            left[i] = outL;

        if (right != nullptr)
            right[i] = outR;

        BlockMeters::keepLargest (meters.largestInput[0], inL);
        BlockMeters::keepLargest (meters.largestOutput[0], outL);

        if (right != nullptr)
        {
            BlockMeters::keepLargest (meters.largestInput[1], inR);
            BlockMeters::keepLargest (meters.largestOutput[1], outR);
        }
    }

    publishMeters (meters, numIn, numSamples);
}

float VellicorAudioProcessor::processChannelSample (float x, int filterSet, float tight, float body,
                                                    float bite, float fizz, float air, float room)
{
    return processChannelSample (x, static_cast<size_t> (juce::jlimit (0, 1, filterSet)),
                                 toneWeights.follow (tight, body, bite, fizz, air, room));
}

// The two channel stages of a sample share their weights, so processBlock
// derives them once per sample and comes in here. Defined beside its only
// caller, processBlock, so that it can be inlined into the sample loop.
float VellicorAudioProcessor::processChannelSample (float x, size_t filterSet, const ChannelToneStage::Weights& weights)
{
    ChannelToneStage::Bands bands;
    bands.low = tightFilters[filterSet].processSample (x);
    bands.upper = fizzFilters[filterSet].processSample (x);
    bands.lowMids = bodyFilters[filterSet].processSample (x);
    bands.upperMids = biteFilters[filterSet].processSample (x);
    bands.top = airFilters[filterSet].processSample (x);

    return ChannelToneStage::process (x, bands, weights);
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

ChainSettings VellicorAudioProcessor::nextSmoothedSettings()
{
    ChainSettings s;
    s.tight = tightSmoother.getNextValue();
    s.body = bodySmoother.getNextValue();
    s.bite = biteSmoother.getNextValue();
    s.fizz = fizzSmoother.getNextValue();
    s.air = airSmoother.getNextValue();
    s.width = widthSmoother.getNextValue();
    s.room = roomSmoother.getNextValue();
    s.mix = mixSmoother.getNextValue();
    s.outputGain = outputGainSmoother.getNextValue();
    s.power = powerSmoother.getNextValue();
    return s;
}

bool VellicorAudioProcessor::anySmootherRamping() const
{
    for (const auto* smoother : { &tightSmoother, &bodySmoother, &biteSmoother, &fizzSmoother, &airSmoother,
                                  &widthSmoother, &roomSmoother, &mixSmoother, &outputGainSmoother, &powerSmoother })
        if (smoother->isSmoothing())
            return true;

    return false;
}

void VellicorAudioProcessor::applyRoomToReverb (float room)
{
    // From Room's target, not its ramp: the reverb glides its own levels.
    reverbParameters = roomReverbSettings (room);
    reverb.setParameters (reverbParameters);
}
