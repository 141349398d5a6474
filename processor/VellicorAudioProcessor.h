#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>

#include "presets/PresetManager.h"
#include "presets/PresettableProcessor.h"

#include "processor/BlockMeters.h"
#include "processor/ChainParameterSources.h"
#include "processor/ChainSettings.h"
#include "processor/FiniteParameterGuard.h"
#include "processor/SectionBuffers.h"
#include "processor/StereoToneStage.h"

#include <array>
#include <atomic>

// The plug-in's processor: buses, the eleven parameters, the finishing chain,
// the meter values and the host state. The framework's VST3 client creates it
// through createPluginFilter and shares it between component and controller.
class VellicorAudioProcessor : public juce::AudioProcessor,
                               public PresettableProcessor,
                               private juce::AudioProcessorValueTreeState::Listener
{
public:
    VellicorAudioProcessor();
    ~VellicorAudioProcessor() override;

    //==============================================================================
    const juce::String getName() const override;

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using juce::AudioProcessor::processBlock;

    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;

    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;

    void getStateInformation (juce::MemoryBlock& destination) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    //==============================================================================
    juce::StringArray getFactoryPresetNames() override;
    juce::StringArray getUserPresetNames() override;
    void loadFactoryPreset (const juce::String& name) override;
    bool saveUserPreset (const juce::String& name) override;
    bool loadUserPreset (const juce::String& name) override;
    bool deleteUserPreset (const juce::String& name) override;
    bool renameUserPreset (const juce::String& oldName, const juce::String& newName) override;
    juce::String getCurrentPresetName() override;
    juce::String getCurrentPresetDisplayName() override;
    bool isCurrentPresetUser() override;
    bool renameUserPresetOver (const juce::String& oldName, const juce::String& newName,
                               const juce::String& replacedName) override;

    // Every writer of the current preset goes through here; an empty name is
    // stored as "Presets", so the name is never empty, and one longer than
    // the limit on names is cut to it.
    void setCurrentPresetInfo (const juce::String& name, bool isUser, bool modified);
    void resetCurrentPresetInfo();

    // The name setCurrentPresetInfo stores for the given one.
    static juce::String presetNameAsStored (const juce::String& name);

    //==============================================================================
    static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

    bool isPowerOn() const;
    int getModeIndex() const;
    float getParameterValue (const juce::String& parameterId) const;
    void setParameterValue (const juce::String& parameterId, float plainValue);

    //==============================================================================
    // Meter values for the editor: any thread may read them at any time.
    float getInputLevel (int channel) const;
    float getOutputLevel (int channel) const;
    float getClipLevel() const;
    static float gainToMeterLevel (float sample);

    // The low band as the tone stage reshapes it for a Tight value in dB.
    static float shapeLowBand (float lowBand, float tight);

    juce::AudioProcessorValueTreeState parameters;

private:
    // Both channels' five band filters, in SIMD lanes, with the stage maths.
    StereoToneStage toneStage;
    // The band filters' share of the tail, worked out from their designs
    // whenever they are designed: working it out allocates, and hosts ask for
    // the tail from any thread.
    std::atomic<double> bandFiltersRingOutSeconds { 0.0 };
    juce::Reverb reverb;
    juce::Reverb::Parameters reverbParameters;
    double currentSampleRate;
    juce::SmoothedValue<float> tightSmoother, bodySmoother, biteSmoother, fizzSmoother, airSmoother,
                               widthSmoother, roomSmoother, mixSmoother, outputGainSmoother, powerSmoother;
    std::array<std::atomic<float>, 2> inputLevels, outputLevels;
    std::atomic<float> clipLevel;

    SectionBuffers sections;
    ChainParameterSources chainParameterSources { parameters };
    FiniteParameterGuard finiteParameterGuard { parameters };

    void updateFilterCoefficients();
    void resetDspState();
    void allocateSections (int maximumBlockSize);
    void setSmootherTargets (const ChainSettings& targets);
    void applyRoomToReverb (float room);
    void processSection (float* left, float* right, int numSamples, BlockMeters& meters);
    void readDryInput (const float* left, const float* right, int numSamples);
    SettingTracks advanceSmoothers (int numSamples);
    void recoverFromNonFiniteState (int numSamples);
    void mixToOutput (float* left, float* right, int numSamples, const SettingTracks& settings, BlockMeters& meters);
    void publishMeters (const BlockMeters& block, int numInputChannels, int numSamples);

    void parameterChanged (const juce::String& parameterId, float newValue) override;

    PresetManager presetManager;

    // Guards the current preset's name and user flag, which change together.
    juce::CriticalSection presetInfoLock;
    juce::String currentPresetName { "Presets" };
    bool currentPresetIsUser = false;
    std::atomic<bool> currentPresetModified { false };
    // Raised while a preset or a host state is applied, so that the changes
    // it makes do not count as the user's.
    std::atomic<bool> applyingPreset { false };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VellicorAudioProcessor)
};
