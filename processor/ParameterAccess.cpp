#include "processor/VellicorAudioProcessor.h"
#include "processor/ParameterIds.h"

#include <cmath>

// The accessors look parameters up by id on every call: nothing caches a
// pointer, so they stay valid whatever replaces the tree's state.

bool VellicorAudioProcessor::isPowerOn() const
{
    return getParameterValue (ParameterIds::power) >= 0.5f;
}

int VellicorAudioProcessor::getModeIndex() const
{
    return static_cast<int> (std::round (getParameterValue (ParameterIds::mode)));
}

float VellicorAudioProcessor::getParameterValue (const juce::String& parameterId) const
{
    if (auto* raw = parameters.getRawParameterValue (parameterId))
        return raw->load();

    return 0.0f;
}

void VellicorAudioProcessor::setParameterValue (const juce::String& parameterId, float plainValue)
{
    auto* parameter = parameters.getParameter (parameterId);

    // A value that is not a number has no place on any parameter's grid; it
    // would otherwise travel through the normalisation into the audio chain.
    if (parameter == nullptr || ! std::isfinite (plainValue))
        return;

    const auto& range = parameter->getNormalisableRange();
    parameter->setValueNotifyingHost (range.convertTo0to1 (range.snapToLegalValue (plainValue)));
}
