#pragma once

#include "tests/windows/support/LoadedModule.h"

#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <pluginterfaces/vst/ivstmessage.h>

#include <optional>
#include <string>

// One plug-in instance as a host holds it: the component (with its audio
// processor) and the edit controller, created from the module's factory,
// initialised and connected to each other, and taken apart in the reverse
// order when the object goes.
class PluginInstance
{
public:
    explicit PluginInstance (const LoadedModule& module);
    ~PluginInstance();

    PluginInstance (const PluginInstance&) = delete;
    PluginInstance& operator= (const PluginInstance&) = delete;

    bool isValid() const { return component != nullptr && processor != nullptr && controller != nullptr; }

    // The id of the parameter the controller lists under this title.
    std::optional<Steinberg::Vst::ParamID> findParameter (const std::string& title) const;

    // Stereo in and out with both buses switched on, 32-bit samples in real
    // time, then active and processing; false at the first step the plug-in
    // refuses.
    bool activateStereo (double sampleRate, int maximumBlockSize);

    // One block through the active processor, from separate input to output
    // channels (two each), with the parameter changes a host sends along, if
    // any; false when the processor refuses it.
    bool processStereo (float* const* inputs, float* const* outputs, int numSamples,
                        Steinberg::Vst::IParameterChanges* changes = nullptr);

    Steinberg::Vst::IComponent* component = nullptr;
    Steinberg::Vst::IAudioProcessor* processor = nullptr;
    Steinberg::Vst::IEditController* controller = nullptr;

private:
    Steinberg::Vst::IConnectionPoint* componentPoint = nullptr;
    Steinberg::Vst::IConnectionPoint* controllerPoint = nullptr;
    bool active = false;
};
