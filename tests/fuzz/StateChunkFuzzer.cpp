#include "tests/fuzz/FuzzEnvironment.h"
#include "tests/fuzz/ProcessorChecks.h"

#include <cstddef>
#include <cstdint>

// Arbitrary bytes handed to the processor as a host's saved state. Whatever
// the bytes, the restore must leave usable parameters and a saveable state;
// bytes the processor cannot read must change nothing; the state it then
// saves must reopen, in a fresh instance, with the same settings; and so
// must everything a user does next at every limit (WhatAUserDoesNext). (The saved
// text itself may differ: the framework leaves a stored value such as 1.4 for
// a switch in the tree when the parameter already sits where that value
// lands, and a fresh instance rewrites it as 1.)

using namespace ProcessorChecks;

namespace
{
    // The framework's reading rule: its binary XML reader, then a value tree
    // made from the root element. The processor refuses more than this, never
    // less, so a chunk this rule refuses must leave it unchanged.
    bool isReadableChunk (const void* data, int size)
    {
        const auto xml = juce::AudioProcessor::getXmlFromBinary (data, size);
        return xml != nullptr && juce::ValueTree::fromXml (*xml).isValid();
    }
}

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    FuzzEnvironment::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    if (size > 1 << 20)
        return -1;

    const auto sizeInBytes = static_cast<int> (size);

    VellicorAudioProcessor processor;
    moveAwayFromDefaults (processor);
    const auto before = observe (processor);

    processor.setStateInformation (data, sizeInBytes);
    requireUsableParameters (processor);

    const auto after = observe (processor);
    requireWellFormedChunk (after.chunk);

    // Asked only when something changed: the framework's reader is safe only
    // on chunks the processor agreed to read.
    if (! after.isIdenticalTo (before))
        require (isReadableChunk (data, sizeInBytes), "an unreadable chunk changed the processor's state");

    VellicorAudioProcessor reopened;
    reopened.setStateInformation (after.chunk.getData(), static_cast<int> (after.chunk.getSize()));
    requireSameSettings (after, observe (reopened), "a saved state did not reopen as it was saved");

    requireFiniteAudio (processor);
    requireWhatAUserDoesNextReadsBack (processor);
    return 0;
}
