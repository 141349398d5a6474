#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>

// Keeps every parameter's value a number. A host can send a normalised value
// that is NaN or infinite, and the framework takes it as it is (it clamps
// infinities, but not NaN, and the on/off parameter keeps either). The guard
// hears of each new value before the parameter tree does, and puts a value
// that is not finite straight back to the last one that was, so neither the
// chain, nor a saved state, nor the processor's listeners ever see it.
class FiniteParameterGuard : private juce::AudioProcessorParameter::Listener
{
public:
    // Watches the tree's eleven parameters; build it after the tree.
    explicit FiniteParameterGuard (juce::AudioProcessorValueTreeState& tree);
    ~FiniteParameterGuard() override;

private:
    std::array<juce::RangedAudioParameter*, 11> parameters {};
    std::array<std::atomic<float>, 11> lastFinite;   // normalised

    void parameterValueChanged (int parameterIndex, float newValue) override;
    void parameterGestureChanged (int, bool) override {}
};
