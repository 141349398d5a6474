#pragma once

#include "processor/VellicorAudioProcessor.h"

#include <juce_core/juce_core.h>

// Host chunks as a host keeps them: what a processor saves, handed back as
// it was, and text wrapped in the framework's binary XML layout as any host
// or older version could hand it over.
namespace HostChunks
{
    inline juce::MemoryBlock save (VellicorAudioProcessor& processor)
    {
        juce::MemoryBlock chunk;
        processor.getStateInformation (chunk);
        return chunk;
    }

    inline void restore (VellicorAudioProcessor& processor, const juce::MemoryBlock& chunk)
    {
        processor.setStateInformation (chunk.getData(), static_cast<int> (chunk.getSize()));
    }

    // The magic, the text's length, the text and a zero byte.
    inline juce::MemoryBlock chunkOf (const juce::String& xmlText)
    {
        juce::MemoryOutputStream out;
        out.writeInt (0x21324356);
        out.writeInt (static_cast<int> (xmlText.getNumBytesAsUTF8()));
        out.write (xmlText.toRawUTF8(), xmlText.getNumBytesAsUTF8());
        out.writeByte (0);
        return out.getMemoryBlock();
    }

    inline juce::String xmlTextOf (const juce::MemoryBlock& chunk)
    {
        return juce::String::fromUTF8 (static_cast<const char*> (chunk.getData()) + 8, static_cast<int> (chunk.getSize()) - 9);
    }
}
