/*
 * Renders a stereo buffer in place one sample at a time: five pairs of IIR filters feed the tone
 * stage, then the reverb and the output stages, and then the decaying meter levels are updated.
 * The constructor designs the filters and starts the smoothers at the current parameter values.
 * process reads the targets once per block and uses them directly when no smoother is moving. The
 * buffer needs at least two channels.
 */
#include "bench/StraightforwardChain.h"
#include "processor/BlockMeters.h"
#include "processor/MeterScale.h"
#include "processor/OutputStages.h"
#include "processor/RoomReverbSettings.h"

namespace
{
    // The smoothers in the processor's order, with their ramp times.
    constexpr std::array<double, 10> rampSeconds { 0.03, 0.03, 0.03, 0.03, 0.03, 0.04, 0.04, 0.03, 0.03, 0.03 };

    std::array<float, 10> asArray (const ChainSettings& s)
    {
        // This order fixes which setting each smoother follows, and nextSmoothedSettings rebuilds
        // ChainSettings in the same order. Width and room, at positions 5 and 6 counting from
        // zero, get 40 ms ramps; the rest get 30 ms.
        return { s.tight, s.body, s.bite, s.fizz, s.air, s.width, s.room, s.mix, s.outputGain, s.power };
    }
}

StraightforwardChain::StraightforwardChain (const juce::AudioProcessorValueTreeState& parameters, double sampleRate)
    : sources (parameters)
{
    using Coefficients = juce::dsp::IIR::Coefficients<float>;
    // There is one design per band, in the order channelSample reads bands[0..4]: low, upper, low
    // mids, upper mids, top.
    const Coefficients::Ptr designs[] {
        Coefficients::makeLowPass (sampleRate, 180.0f),
        Coefficients::makeHighPass (sampleRate, 3300.0f),
        Coefficients::makeBandPass (sampleRate, 340.0f, 0.7f),
        Coefficients::makeBandPass (sampleRate, 2300.0f, 0.8f),
        Coefficients::makeHighPass (sampleRate, 5200.0f),
    };

    for (size_t band = 0; band < bands.size(); ++band)
        for (auto& filter : bands[band])
        {
            *filter.coefficients = *designs[band];
            filter.reset();
        }

    const auto present = asArray (sources.read());
    for (size_t k = 0; k < smoothers.size(); ++k)
    {
        smoothers[k].reset (sampleRate, rampSeconds[k]);
        // Starting at the present values keeps the first block from ramping every setting up from
        // zero.
        smoothers[k].setCurrentAndTargetValue (present[k]);
    }
}

void StraightforwardChain::process (juce::AudioBuffer<float>& buffer)
{
    juce::ScopedNoDenormals noDenormals;

    const auto targets = sources.read();
    const auto targetValues = asArray (targets);
    for (size_t k = 0; k < smoothers.size(); ++k)
        smoothers[k].setTargetValue (targetValues[k]);

    reverb.setParameters (roomReverbSettings (targets.room));

    BlockMeters meters;
    auto* left = buffer.getWritePointer (0);
    auto* right = buffer.getWritePointer (1);

    // This is tested after the new targets are set, so a target that changed this block counts as
    // smoothing.
    bool steady = true;
    for (const auto& smoother : smoothers)
        steady = steady && ! smoother.isSmoothing();

    const auto steadyWeights = steady ? toneWeights.follow (targets) : ChannelToneStage::Weights {};

    for (int i = 0; i < buffer.getNumSamples(); ++i)
    {
        // nextSmoothedSettings advances every smoother by one sample, so it runs once per sample.
        // Steady blocks skip it because each smoother already sits at its target.
        const auto s = steady ? targets : nextSmoothedSettings();
        // This is a copy, because channelSample overwrites its low field.
        auto weights = steady ? steadyWeights : toneWeights.follow (s);

        const auto inL = left[i];
        const auto inR = right[i];

        auto l = channelSample (inL, 0, s.tight, weights);
        auto r = channelSample (inR, 1, s.tight, weights);

        // One frame goes in per call, so the reverb's state carries over from sample to sample.
        reverb.processStereo (&l, &r, 1);

        const auto wide = OutputStages::widen (l, r, s.width);
        const auto outputL = OutputStages::blend (inL, wide.left, s.mix) * s.outputGain;
        const auto outputR = OutputStages::blend (inR, wide.right, s.mix) * s.outputGain;
        // Overshoot is taken before the power blend, while the peak meters below see the blended
        // output.
        meters.overshootSum += OutputStages::overshoot (outputL) + OutputStages::overshoot (outputR);

        left[i] = OutputStages::blend (inL, outputL, s.power);
        right[i] = OutputStages::blend (inR, outputR, s.power);

        BlockMeters::keepLargest (meters.largestInput[0], inL);
        BlockMeters::keepLargest (meters.largestOutput[0], left[i]);
        BlockMeters::keepLargest (meters.largestInput[1], inR);
        BlockMeters::keepLargest (meters.largestOutput[1], right[i]);
    }

    for (size_t c = 0; c < 2; ++c)
    {
        inputLevels[c] = MeterScale::decayTowards (inputLevels[c], MeterScale::levelDecay, MeterScale::levelFor (meters.largestInput[c]));
        outputLevels[c] = MeterScale::decayTowards (outputLevels[c], MeterScale::levelDecay, MeterScale::levelFor (meters.largestOutput[c]));
    }

    clipLevel = MeterScale::decayTowards (clipLevel, MeterScale::clipDecay,
                                          MeterScale::clipFor (meters.overshootSum, 2, buffer.getNumSamples()));
}

// Filter set 0 serves the left channel and set 1 the right, so each channel keeps its own filter
// state.
float StraightforwardChain::channelSample (float x, size_t filterSet, float tight, ChannelToneStage::Weights& weights)
{
    // The per-sample chain shaped the low band from Tight afresh in every
    // call, so the baseline keeps doing that work.
    weights.low = ChannelToneStage::lowBandShapeFor (tight);

    ChannelToneStage::Bands b;
    b.low = bands[0][filterSet].processSample (x);
    b.upper = bands[1][filterSet].processSample (x);
    b.lowMids = bands[2][filterSet].processSample (x);
    b.upperMids = bands[3][filterSet].processSample (x);
    b.top = bands[4][filterSet].processSample (x);

    return ChannelToneStage::process (x, b, weights);
}

ChainSettings StraightforwardChain::nextSmoothedSettings()
{
    std::array<float, 10> v {};
    for (size_t k = 0; k < v.size(); ++k)
        v[k] = smoothers[k].getNextValue();

    return { v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9] };
}

// Returns the cache unchanged when none of the six compared settings has moved. Otherwise it
// recomputes only the parts whose inputs changed, or all of them on the first call. Width, mix,
// output gain and power are never compared.
const ChannelToneStage::Weights& StraightforwardChain::WeightsCache::follow (const ChainSettings& s)
{
    using namespace ChannelToneStage;

    if (primed && s.tight == last.tight && s.body == last.body && s.bite == last.bite
        && s.fizz == last.fizz && s.air == last.air && s.room == last.room)
        return weights;

    if (! primed || s.body != last.body)
        weights.body = bodyWeight (s.body);

    if (! primed || s.bite != last.bite)
        weights.bite = biteWeight (s.bite);

    // The drive depends on both bite and room, so a change in either one redoes it.
    if (! primed || s.bite != last.bite || s.room != last.room)
        setDrive (weights, s.bite, s.room);

    if (! primed || s.fizz != last.fizz)
        setFizz (weights, s.fizz);

    if (! primed || s.air != last.air)
        setAir (weights, s.air);

    last = s;
    primed = true;
    return weights;
}
