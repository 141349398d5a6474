#include "processor/VellicorAudioProcessor.h"
#include "editor/VellicorAudioProcessorEditor.h"
#include "processor/ParameterIds.h"
#include "processor/TailLength.h"

VellicorAudioProcessor::VellicorAudioProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      parameters (*this, nullptr, "PARAMETERS", createParameterLayout()),
      // The reverb's own defaults, until the first block replaces them.
      reverbParameters { 0.5f, 0.5f, 0.33f, 0.4f, 1.0f, 0.0f },
      currentSampleRate (44100.0)
{
    for (auto* smoother : { &tightSmoother, &bodySmoother, &biteSmoother, &fizzSmoother, &airSmoother,
                            &widthSmoother, &roomSmoother, &mixSmoother, &outputGainSmoother, &powerSmoother })
        smoother->setCurrentAndTargetValue (0.0f);

    for (auto* level : { &inputLevels[0], &inputLevels[1], &outputLevels[0], &outputLevels[1], &clipLevel })
        level->store (0.0f);

    // Ready for a block even before the host activates the plug-in, so that
    // nothing is designed or allocated on the audio thread then.
    updateFilterCoefficients();
    resetDspState();
    allocateSections (0);

    // Last, so that parameterChanged only ever runs on a fully built processor.
    for (auto* id : ParameterIds::inHostOrder)
        parameters.addParameterListener (id, this);
}

VellicorAudioProcessor::~VellicorAudioProcessor()
{
    for (auto* id : ParameterIds::inHostOrder)
        parameters.removeParameterListener (id, this);
}

const juce::String VellicorAudioProcessor::getName() const
{
    return "Vellicor";
}

void VellicorAudioProcessor::releaseResources()
{
}

double VellicorAudioProcessor::getTailLengthSeconds() const
{
    static_assert (std::atomic<double>::is_always_lock_free);

    // The rate the host has set up, which the framework's VST3 client
    // multiplies this by to give the host samples; before any, the chain's own.
    // The band filters' share is the one for the rate they were last designed
    // at: a host that sets up a new rate prepares the chain at it before it
    // plays, and at the rates hosts run at the share is the same 0.13 s.
    const auto sampleRate = getSampleRate() > 0.0 ? getSampleRate() : currentSampleRate;
    return TailLength::secondsAt (sampleRate, bandFiltersRingOutSeconds.load());
}

bool VellicorAudioProcessor::acceptsMidi() const  { return false; }
bool VellicorAudioProcessor::producesMidi() const { return false; }
bool VellicorAudioProcessor::isMidiEffect() const { return false; }

juce::AudioProcessorEditor* VellicorAudioProcessor::createEditor()
{
    return new VellicorAudioProcessorEditor (*this);
}

bool VellicorAudioProcessor::hasEditor() const
{
    return true;
}

int VellicorAudioProcessor::getNumPrograms()
{
    return 1;
}

int VellicorAudioProcessor::getCurrentProgram()
{
    return 0;
}

void VellicorAudioProcessor::setCurrentProgram (int)
{
}

const juce::String VellicorAudioProcessor::getProgramName (int)
{
    // Hosts' conformance checks refuse a program list whose program has no
    // name, so the single program carries one.
    return "Default";
}

void VellicorAudioProcessor::changeProgramName (int, const juce::String&)
{
}

bool VellicorAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto output = layouts.getMainOutputChannelSet();

    if (output != juce::AudioChannelSet::mono() && output != juce::AudioChannelSet::stereo())
        return false;

    return layouts.getMainInputChannelSet() == output;
}
