/*
 * Builds the processor's eleven parameters: a power switch, a three-way mode choice and nine
 * continuous controls, each identified by its id together with the shared version hint.
 */
#include "processor/VellicorAudioProcessor.h"
#include "processor/ParameterIds.h"

namespace
{
    // Every framework id pairs the plain id with ParameterIds::versionHint, so all parameters
    // carry the same version.
    juce::ParameterID idFor (const char* id)
    {
        return { id, ParameterIds::versionHint };
    }

    // Each range is linear, with no skew, and steps in 0.01, so setParameterValue's
    // snapToLegalValue turns, for example, 3.004 into 3.0.
    std::unique_ptr<juce::AudioParameterFloat> makeContinuous (const char* id, const char* name,
                                                               float start, float end, float defaultValue)
    {
        return std::make_unique<juce::AudioParameterFloat> (idFor (id), name,
                                                            juce::NormalisableRange<float> (start, end, 0.01f),
                                                            defaultValue);
    }
}

juce::AudioProcessorValueTreeState::ParameterLayout VellicorAudioProcessor::createParameterLayout()
{
    juce::AudioProcessorValueTreeState::ParameterLayout layout;

    layout.add (std::make_unique<juce::AudioParameterBool> (idFor (ParameterIds::power), "Power", true));
    // Index 1 is the default, so the mode starts on "Rock"; getModeIndex rounds the stored value
    // back to an index.
    layout.add (std::make_unique<juce::AudioParameterChoice> (idFor (ParameterIds::mode), "Mode",
                                                              juce::StringArray { "Clean", "Rock", "Modern" }, 1));
    // The tone controls and output span -12..12, width 0..200, and room and mix 0..100, each with
    // its own default.
    layout.add (makeContinuous (ParameterIds::tight,  "Tight",  -12.0f,  12.0f,   3.0f),
                makeContinuous (ParameterIds::body,   "Body",   -12.0f,  12.0f,   2.5f),
                makeContinuous (ParameterIds::bite,   "Bite",   -12.0f,  12.0f,   4.0f),
                makeContinuous (ParameterIds::fizz,   "Fizz",   -12.0f,  12.0f,   4.5f),
                makeContinuous (ParameterIds::air,    "Air",    -12.0f,  12.0f,   1.5f),
                makeContinuous (ParameterIds::width,  "Width",    0.0f, 200.0f, 120.0f),
                makeContinuous (ParameterIds::room,   "Room",     0.0f, 100.0f,  25.0f),
                makeContinuous (ParameterIds::mix,    "Mix",      0.0f, 100.0f,  70.0f),
                makeContinuous (ParameterIds::output, "Output", -12.0f,  12.0f,   0.0f));

    return layout;
}
