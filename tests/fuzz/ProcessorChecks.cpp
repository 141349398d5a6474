/*
 * Implements the property checks the fuzzers share. Each check ends the process through require,
 * with a message on stderr, so the engine records the input as a crash. observe takes a snapshot
 * of the processor's parameter values, current preset and freshly saved chunk. The two Observable
 * comparisons differ only in whether the chunk bytes count, and requireIdentical and
 * requireSameSettings print both snapshots before aborting. The other checks probe the processor
 * directly: parameter ranges, the saved chunk's framing, and a few blocks of audio.
 */
#include "tests/fuzz/ProcessorChecks.h"

#include "processor/ParameterIds.h"
#include "tests/support/WhatAUserDoesNext.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{
    // Dumps one snapshot to stderr for a failed comparison. Values are labelled by pairing index i
    // with ParameterIds::inHostOrder[i], the same pairing observe fills them in.
    void print (const char* label, const ProcessorChecks::Observable& observed)
    {
        std::fprintf (stderr, "%s: preset \"%s\" (shown as \"%s\", user %d)\n  values:",
                      label, observed.presetName.toRawUTF8(), observed.presetDisplayName.toRawUTF8(),
                      observed.presetIsUser ? 1 : 0);

        for (size_t i = 0; i < observed.parameterValues.size(); ++i)
            std::fprintf (stderr, " %s=%.9g", ParameterIds::inHostOrder[i],
                          static_cast<double> (observed.parameterValues[i]));

        const auto& chunk = observed.chunk;
        // Shows only the chunk's text by skipping the 8 header bytes and the trailing zero, so a
        // 20-byte chunk shows bytes 8 to 18. A chunk of 9 bytes or fewer has no text to show.
        const auto text = chunk.getSize() > 9
                            ? juce::String::fromUTF8 (static_cast<const char*> (chunk.getData()) + 8,
                                                      static_cast<int> (chunk.getSize()) - 9)
                            : juce::String ("(no chunk)");
        std::fprintf (stderr, "\n  saves: %s\n", text.toRawUTF8());
    }

    void requireWithBothSides (bool holds, const ProcessorChecks::Observable& expected,
                               const ProcessorChecks::Observable& actual, const char* what)
    {
        // Both sides are printed before require aborts, because nothing reaches stderr after the
        // abort.
        if (! holds)
        {
            print ("expected", expected);
            print ("actual", actual);
        }

        ProcessorChecks::require (holds, what);
    }
}

void ProcessorChecks::require (bool holds, const char* what)
{
    if (holds)
        return;

    std::fprintf (stderr, "\n*** Vellicor property violated: %s\n", what);
    std::abort();
}

void ProcessorChecks::requireNoFailure (const juce::String& failure)
{
    // An empty string means every step read back. Any other text is the failure message and is
    // passed on unchanged.
    if (failure.isNotEmpty())
        require (false, failure.toRawUTF8());
}

void ProcessorChecks::requireWhatAUserDoesNextReadsBack (VellicorAudioProcessor& processor)
{
    requireNoFailure (WhatAUserDoesNext::stepsThatDoNotReadBack (processor));
}

bool ProcessorChecks::Observable::hasSameSettingsAs (const Observable& other) const
{
    // The chunk is left out, so two states whose saved text differs only in formatting still count
    // as the same settings.
    return parameterValues == other.parameterValues
        && presetName == other.presetName
        && presetIsUser == other.presetIsUser
        && presetDisplayName == other.presetDisplayName;
}

bool ProcessorChecks::Observable::isIdenticalTo (const Observable& other) const
{
    return hasSameSettingsAs (other) && chunk == other.chunk;
}

ProcessorChecks::Observable ProcessorChecks::observe (VellicorAudioProcessor& processor)
{
    Observable observed;

    // Index i of parameterValues always holds the parameter named by inHostOrder[i].
    for (size_t i = 0; i < observed.parameterValues.size(); ++i)
        observed.parameterValues[i] = processor.getParameterValue (ParameterIds::inHostOrder[i]);

    observed.presetName = processor.getCurrentPresetName();
    observed.presetIsUser = processor.isCurrentPresetUser();
    observed.presetDisplayName = processor.getCurrentPresetDisplayName();
    // getStateInformation writes into the still-empty block, so chunk holds exactly one save made
    // at the moment of observation.
    processor.getStateInformation (observed.chunk);
    return observed;
}

void ProcessorChecks::requireIdentical (const Observable& expected, const Observable& actual, const char* what)
{
    requireWithBothSides (expected.isIdenticalTo (actual), expected, actual, what);
}

void ProcessorChecks::requireSameSettings (const Observable& expected, const Observable& actual, const char* what)
{
    requireWithBothSides (expected.hasSameSettingsAs (actual), expected, actual, what);
}

void ProcessorChecks::moveAwayFromDefaults (VellicorAudioProcessor& processor)
{
    // Output is set after the factory preset, so it ends at startingOutputLevel whatever the
    // preset holds. The preset fuzzer relies on that value to spot a load that touched Output.
    processor.loadFactoryPreset ("Modern Chugs");
    processor.setParameterValue (ParameterIds::output, startingOutputLevel);
}

void ProcessorChecks::requireUsableParameters (const VellicorAudioProcessor& processor)
{
    for (auto* id : ParameterIds::inHostOrder)
    {
        auto* parameter = processor.parameters.getParameter (id);
        // The null check comes before getValue is called on the parameter.
        require (parameter != nullptr, "a parameter of the layout went missing");

        const auto normalised = parameter->getValue();
        require (std::isfinite (normalised) && normalised >= 0.0f && normalised <= 1.0f,
                 "a parameter's normalised value is not a finite number in [0, 1]");

        // The plain value is checked against the start and end of the parameter's
        // NormalisableRange, separately from the 0-to-1 normalised value above.
        const auto plain = processor.getParameterValue (id);
        const auto& range = parameter->getNormalisableRange();
        require (std::isfinite (plain) && plain >= range.start && plain <= range.end,
                 "a parameter's plain value is not a finite number inside its range");
    }
}

void ProcessorChecks::requireWellFormedChunk (const juce::MemoryBlock& chunk)
{
    const auto size = chunk.getSize();
    // Checked first because every later read, the 8 header bytes and the last byte, needs the
    // chunk to hold at least 10 bytes.
    require (size > 9, "a save wrote no chunk");

    const auto* bytes = static_cast<const juce::uint8*> (chunk.getData());
    require (juce::ByteOrder::littleEndianInt (bytes) == 0x21324356, "a saved chunk lacks the magic");
    // The length field counts only the text between the header and the trailing zero, so a 20-byte
    // chunk must hold 11.
    require (juce::ByteOrder::littleEndianInt (bytes + 4) == size - 9,
             "a saved chunk's length field is not its size minus 9");
    require (bytes[size - 1] == 0, "a saved chunk does not end in a zero byte");
    require (juce::CharPointer_UTF8::isValidString (reinterpret_cast<const char*> (bytes) + 8,
                                                    static_cast<int> (size) - 9),
             "a saved chunk's text is not valid UTF-8");

    // Last, the framework's own binary XML reader must accept the whole chunk.
    const auto xml = juce::AudioProcessor::getXmlFromBinary (chunk.getData(), static_cast<int> (size));
    require (xml != nullptr, "a saved chunk does not read back as XML");
}

void ProcessorChecks::requireFiniteAudio (VellicorAudioProcessor& processor)
{
    // Both calls get the same 48 kHz and 64 samples, so the processor's stored details and its
    // prepared state agree.
    constexpr int blockSize = 64;
    processor.setRateAndBufferSizeDetails (48000.0, blockSize);
    processor.prepareToPlay (48000.0, blockSize);

    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;

    // Several blocks, so that state carried from one block into the next is exercised too. (i / 8)
    // % 2 flips every 8 samples, so each 64-sample block holds four periods of 16 samples at +1
    // and -1.
    for (int block = 0; block < 4; ++block)
    {
        // Full-scale square wave: the hardest ordinary input for the chain.
        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < blockSize; ++i)
                buffer.setSample (channel, i, (i / 8) % 2 == 0 ? 1.0f : -1.0f);

        // processBlock overwrites the buffer in place. That is why the loop refills it every block
        // and the checks below read that same buffer.
        processor.processBlock (buffer, midi);

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < blockSize; ++i)
                require (std::isfinite (buffer.getSample (channel, i)), "the chain put out a sample that is not finite");
    }

    // Undoes prepareToPlay, leaving the processor unprepared for whatever check runs next.
    processor.releaseResources();
}
