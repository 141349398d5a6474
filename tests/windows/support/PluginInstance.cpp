/*
 * Builds an instance as a host does: factory class 0 becomes the component and class 1 the
 * controller, and both are initialised without a host context. The audio processor and the two
 * connection points are then queried from them, and the points are connected both ways.
 * activateStereo must succeed before processStereo is called, and findParameter works through the
 * controller. The destructor takes everything apart in reverse, switching processing off only once
 * activation has been reached.
 */
#include "tests/windows/support/PluginInstance.h"

using namespace Steinberg;

PluginInstance::PluginInstance (const LoadedModule& module)
{
    component = module.create<Vst::IComponent> (0, Vst::IComponent_iid);
    controller = module.create<Vst::IEditController> (1, Vst::IEditController_iid);

    // If either creation fails, nothing else is set up; isValid reports false, and the destructor
    // releases only the pointers that are not null.
    if (component == nullptr || controller == nullptr)
        return;

    component->initialize (nullptr);
    controller->initialize (nullptr);
    processor = queryFrom<Vst::IAudioProcessor> (component, Vst::IAudioProcessor_iid);

    componentPoint = queryFrom<Vst::IConnectionPoint> (component, Vst::IConnectionPoint_iid);
    controllerPoint = queryFrom<Vst::IConnectionPoint> (controller, Vst::IConnectionPoint_iid);

    // The link goes both ways, each point connected to the other, as a host joins component and
    // controller.
    if (componentPoint != nullptr && controllerPoint != nullptr)
    {
        componentPoint->connect (controllerPoint);
        controllerPoint->connect (componentPoint);
    }
}

PluginInstance::~PluginInstance()
{
    if (active)
    {
        // Processing stops before the component is deactivated, the reverse of the order in
        // activateStereo.
        processor->setProcessing (false);
        component->setActive (false);
    }

    if (componentPoint != nullptr && controllerPoint != nullptr)
    {
        controllerPoint->disconnect (componentPoint);
        componentPoint->disconnect (controllerPoint);
    }

    for (auto* point : { componentPoint, controllerPoint })
        if (point != nullptr)
            point->release();

    if (processor != nullptr)
        processor->release();

    // The controller is taken down before the component, the reverse of their initialisation
    // order.
    if (controller != nullptr)
    {
        controller->terminate();
        controller->release();
    }

    if (component != nullptr)
    {
        component->terminate();
        component->release();
    }
}

std::optional<Vst::ParamID> PluginInstance::findParameter (const std::string& title) const
{
    for (int32 i = 0; i < controller->getParameterCount(); ++i)
    {
        Vst::ParameterInfo info {};
        // The title is converted to UTF-8 for the comparison, and the first parameter whose title
        // matches is returned.
        if (controller->getParameterInfo (i, info) == kResultOk && utf8 (info.title) == title)
            return info.id;
    }

    return std::nullopt;
}

bool PluginInstance::activateStereo (double sampleRate, int maximumBlockSize)
{
    Vst::SpeakerArrangement stereoIn = Vst::SpeakerArr::kStereo;
    Vst::SpeakerArrangement stereoOut = Vst::SpeakerArr::kStereo;

    if (processor->setBusArrangements (&stereoIn, 1, &stereoOut, 1) != kResultTrue
         || component->activateBus (Vst::kAudio, Vst::kInput, 0, true) != kResultTrue
         || component->activateBus (Vst::kAudio, Vst::kOutput, 0, true) != kResultTrue)
        return false;

    Vst::ProcessSetup setup { Vst::kRealtime, Vst::kSample32, maximumBlockSize, sampleRate };

    if (processor->setupProcessing (setup) != kResultTrue || component->setActive (true) != kResultTrue)
        return false;

    // active is set before the last step, so the destructor still deactivates the component even
    // if setProcessing is refused.
    active = true;
    return processor->setProcessing (true) == kResultTrue;
}

bool PluginInstance::processStereo (float* const* inputs, float* const* outputs, int numSamples,
                                    Vst::IParameterChanges* changes)
{
    Vst::AudioBusBuffers inputBus {};
    inputBus.numChannels = 2;
    // The bus structure takes non-const pointer arrays, so the caller's arrays are passed through
    // a const_cast.
    inputBus.channelBuffers32 = const_cast<float**> (inputs);

    Vst::AudioBusBuffers outputBus {};
    outputBus.numChannels = 2;
    outputBus.channelBuffers32 = const_cast<float**> (outputs);

    Vst::ProcessData data {};
    data.processMode = Vst::kRealtime;
    data.symbolicSampleSize = Vst::kSample32;
    data.numSamples = numSamples;
    data.numInputs = 1;
    data.numOutputs = 1;
    data.inputs = &inputBus;
    data.outputs = &outputBus;
    // With no changes given, this is null and the block carries no parameter changes.
    data.inputParameterChanges = changes;

    return processor->process (data) == kResultOk;
}
