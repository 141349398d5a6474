#include "processor/ChainParameterSources.h"
#include "processor/ParameterIds.h"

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
}

ChainSettings ChainParameterSources::read() const
{
    ChainSettings present;
    present.tight = tight->load();
    present.body = body->load();
    present.bite = bite->load();
    present.fizz = fizz->load();
    present.air = air->load();
    present.width = width->load() * 0.01f;
    present.room = room->load() * 0.01f;
    present.mix = mix->load() * 0.01f;
    present.outputGain = juce::Decibels::decibelsToGain (output->load());
    // The rule of isPowerOn.
    present.power = power->load() >= 0.5f ? 1.0f : 0.0f;
    return present;
}
