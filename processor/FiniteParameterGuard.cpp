#include "processor/FiniteParameterGuard.h"
#include "processor/ParameterIds.h"

#include <cmath>

FiniteParameterGuard::FiniteParameterGuard (juce::AudioProcessorValueTreeState& tree)
{
    for (size_t i = 0; i < parameters.size(); ++i)
    {
        parameters[i] = tree.getParameter (ParameterIds::inHostOrder[i]);
        jassert (parameters[i] != nullptr);

        if (parameters[i] != nullptr)
        {
            lastFinite[i] = parameters[i]->getValue();
            // A parameter calls its newest listener first, so the guard,
            // added after the tree's own, acts before the tree reads the value.
            parameters[i]->addListener (this);
        }
    }
}

FiniteParameterGuard::~FiniteParameterGuard()
{
    for (auto* parameter : parameters)
        if (parameter != nullptr)
            parameter->removeListener (this);
}

void FiniteParameterGuard::parameterValueChanged (int parameterIndex, float newValue)
{
    // Runs on whichever thread changed the value, the audio thread included.
    for (size_t i = 0; i < parameters.size(); ++i)
    {
        auto* parameter = parameters[i];

        if (parameter == nullptr || parameter->getParameterIndex() != parameterIndex)
            continue;

        if (std::isfinite (newValue) && std::isfinite (parameter->getValue()))
        {
            lastFinite[i] = parameter->getValue();
            return;
        }

        // setValue through the base class sets the value without telling
        // anyone; the notification then corrects whoever has already heard
        // the bad value (the editor's controls), and the tree, which has
        // not, finds the value unchanged.
        const auto kept = lastFinite[i].load();
        static_cast<juce::AudioProcessorParameter&> (*parameter).setValue (kept);
        parameter->sendValueChangedMessageToListeners (kept);
        return;
    }
}
