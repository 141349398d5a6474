#include "processor/ChainParameterSources.h"
#include "processor/ParameterIds.h"

#include <cmath>

namespace
{
    const std::atomic<float>* rawValueOf (const juce::AudioProcessorValueTreeState& tree, const char* id)
    {
        // Every id here is in the layout; the fallback only keeps a broken
        // layout from reaching the audio thread as a null pointer.
        static const std::atomic<float> missing { 0.0f };
        const auto* value = tree.getRawParameterValue (id);
        jassert (value != nullptr);
        return value != nullptr ? value : &missing;
    }
}

ChainParameterSources::ChainParameterSources (const juce::AudioProcessorValueTreeState& tree)
    : tight (rawValueOf (tree, ParameterIds::tight)),
      body (rawValueOf (tree, ParameterIds::body)),
      bite (rawValueOf (tree, ParameterIds::bite)),
      fizz (rawValueOf (tree, ParameterIds::fizz)),
      air (rawValueOf (tree, ParameterIds::air)),
      width (rawValueOf (tree, ParameterIds::width)),
      room (rawValueOf (tree, ParameterIds::room)),
      mix (rawValueOf (tree, ParameterIds::mix)),
      output (rawValueOf (tree, ParameterIds::output)),
      power (rawValueOf (tree, ParameterIds::power))
{
    read();
}

ChainSettings ChainParameterSources::read()
{
    // A raw value that is not finite leaves its setting where the last
    // finite one put it: the processor undoes such a value as it arrives, and
    // this keeps the chain clean even in the moment before it does.
    const auto finite = [] (const std::atomic<float>* source, float& last)
    {
        const auto value = source->load();
        if (std::isfinite (value))
            last = value;
        return last;
    };

    ChainSettings present;
    present.tight = finite (tight, lastFinite.tight);
    present.body = finite (body, lastFinite.body);
    present.bite = finite (bite, lastFinite.bite);
    present.fizz = finite (fizz, lastFinite.fizz);
    present.air = finite (air, lastFinite.air);
    present.width = finite (width, lastFinite.width) * 0.01f;
    present.room = finite (room, lastFinite.room) * 0.01f;
    present.mix = finite (mix, lastFinite.mix) * 0.01f;
    present.outputGain = juce::Decibels::decibelsToGain (finite (output, lastFinite.outputGain));
    // The rule of isPowerOn.
    present.power = finite (power, lastFinite.power) >= 0.5f ? 1.0f : 0.0f;
    return present;
}
