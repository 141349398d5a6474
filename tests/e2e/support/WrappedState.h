#pragma once

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

// A host's saved state of a VST3 plug-in wraps the plug-in's own chunk
// (component state, base64, inside the host's XML) and the framework's
// client appends a block of its own after that chunk. These helpers
// reach the plug-in's XML inside and can put an edited one back.
struct WrappedState
{
    std::unique_ptr<juce::XmlElement> host;
    juce::MemoryBlock pluginChunk, clientTrailer;

    static WrappedState of (juce::AudioPluginInstance& instance)
    {
        juce::MemoryBlock saved;
        instance.getStateInformation (saved);

        WrappedState state;
        state.host = juce::AudioProcessor::getXmlFromBinary (saved.getData(), (int) saved.getSize());

        if (state.host == nullptr || state.host->getChildByName ("IComponent") == nullptr)
        {
            ADD_FAILURE() << "the host state holds no component state";
            return state;
        }

        juce::MemoryBlock component;
        EXPECT_TRUE (component.fromBase64Encoding (state.host->getChildByName ("IComponent")->getAllSubText()));

        const auto chunkSize = component.getSize() >= 8 ? 9 + (size_t) juce::ByteOrder::littleEndianInt (component.begin() + 4) : 0;
        EXPECT_LE (chunkSize, component.getSize());
        state.pluginChunk = juce::MemoryBlock (component.getData(), chunkSize);
        state.clientTrailer = juce::MemoryBlock (component.begin() + chunkSize, component.getSize() - chunkSize);
        return state;
    }

    std::unique_ptr<juce::XmlElement> pluginXml() const
    {
        return juce::AudioProcessor::getXmlFromBinary (pluginChunk.getData(), (int) pluginChunk.getSize());
    }

    juce::MemoryBlock withPluginXml (const juce::XmlElement& xml) const
    {
        juce::MemoryBlock chunk;
        juce::AudioProcessor::copyXmlToBinary (xml, chunk);
        return withPluginChunk (chunk);
    }

    juce::MemoryBlock withPluginChunk (const juce::MemoryBlock& chunk) const
    {
        juce::MemoryBlock component (chunk);
        component.append (clientTrailer.getData(), clientTrailer.getSize());

        juce::XmlElement edited (*host);
        edited.getChildByName ("IComponent")->deleteAllTextElements();
        edited.getChildByName ("IComponent")->addTextElement (component.toBase64Encoding());

        juce::MemoryBlock result;
        juce::AudioProcessor::copyXmlToBinary (edited, result);
        return result;
    }
};
