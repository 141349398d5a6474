#include "processor/VellicorAudioProcessor.h"
#include "processor/HostStateFormat.h"
#include "processor/StoredDocumentLimits.h"
#include "processor/StoredXmlDocument.h"
#include "processor/IncomingParameterState.h"
#include "processor/PresetNameLimit.h"
#include "processor/ReopenableState.h"

namespace
{
    using namespace HostStateFormat;

    // The framework's binary XML reading (size above 8, magic, a positive
    // length, at most the bytes present), with the document also required to
    // be complete: a chunk cut short anywhere in its text is refused.
    std::unique_ptr<juce::XmlElement> readChunk (const void* data, int sizeInBytes)
    {
        if (data == nullptr || sizeInBytes <= 8 || juce::ByteOrder::littleEndianInt (data) != chunkMagic)
            return nullptr;

        const auto length = static_cast<juce::int32> (juce::ByteOrder::littleEndianInt (juce::addBytesToPointer (data, 4)));

        if (length <= 0)
            return nullptr;

        const auto* text = static_cast<const char*> (data) + 8;
        const auto textBytes = juce::jmin (sizeInBytes - 8, length);

        if (textBytes > StoredDocumentLimits::maximumHostStateTextSize)
            return nullptr;

        // fromUTF8 takes the bytes on trust, and the parser then steps past
        // the end of the text when a multi-byte sequence is cut short there.
        // A chunk this processor saved is always valid UTF-8, so refusing
        // other text loses nothing.
        if (! juce::CharPointer_UTF8::isValidString (text, textBytes))
            return nullptr;

        return parseStoredXmlDocument (juce::String::fromUTF8 (text, textBytes));
    }
}

void VellicorAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    // copyState writes every parameter's present value into the tree first,
    // so a change made just now is saved even before the periodic flush.
    auto state = parameters.copyState();

    {
        const juce::ScopedLock lock (presetInfoLock);
        state.setProperty (presetNameAttribute, currentPresetName, nullptr);
        state.setProperty (presetIsUserAttribute, currentPresetIsUser, nullptr);
    }

    state.setProperty (presetModifiedAttribute, currentPresetModified.load(), nullptr);

    destination.reset();

    if (const auto xml = state.createXml())
        copyXmlToBinary (*xml, destination);
}

void VellicorAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // A chunk that cannot be read changes nothing at all.
    const auto xml = readChunk (data, sizeInBytes);

    if (xml == nullptr)
        return;

    auto state = juce::ValueTree::fromXml (*xml);

    if (! state.isValid())
        return;

    const auto name = state.getProperty (presetNameAttribute, "Presets").toString();
    const bool isUser = state.getProperty (presetIsUserAttribute, false);
    const bool modified = state.getProperty (presetModifiedAttribute, false);

    // Older versions kept names of any length: such a project restores with
    // its name cut, on the root too, where the preset files saved from this
    // state would carry it.
    cutThePresetNameOnTheRoot (state);
    keepCurrentValuesWhereIncomingStateHasNone (state, parameters);

    if (! everySaveWouldReadBack (state))
        return;

    // Processing is not suspended: each parameter ramps to its restored value
    // through its smoother.
    applyingPreset = true;
    parameters.replaceState (state);
    applyingPreset = false;

    setCurrentPresetInfo (name, isUser, modified);
}
