#include "processor/ParameterIds.h"
#include "tests/e2e/support/RawComponent.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>

// A host hands the component back whatever its project file holds, damaged
// or not. Whatever the bytes, the framework's client must neither read
// outside them nor change the plug-in's settings unless the plug-in's own
// part of the state still says so.

namespace
{
    // The client's trailer ends with its size (8 bytes, little-endian), then
    // the 15 characters of "JUCEPrivateData".
    constexpr size_t trailerNameBytes = 15;
    constexpr size_t trailerSizeBytes = 8;

    void forgeTrailerSize (std::vector<char>& state, std::uint64_t size)
    {
        const auto at = state.size() - trailerNameBytes - trailerSizeBytes;

        for (size_t i = 0; i < trailerSizeBytes; ++i)
            state[at + i] = static_cast<char> ((size >> (8 * i)) & 0xff);
    }

    // A real saved state, its plug-in part edited to settings no fresh
    // instance has.
    std::vector<char> savedStateWithSettings (RawComponent& component)
    {
        const auto saved = component.getState();
        const auto pluginChunk = pluginChunkOf (saved);
        const auto xml = juce::AudioProcessor::getXmlFromBinary (pluginChunk.data(), static_cast<int> (pluginChunk.size()));

        if (xml == nullptr)
        {
            ADD_FAILURE() << "a saved state holds no plug-in chunk";
            return saved;
        }

        xml->getChildByAttribute ("id", ParameterIds::tight)->setAttribute ("value", 7.5);
        xml->getChildByAttribute ("id", ParameterIds::width)->setAttribute ("value", 160.0);
        xml->getChildByAttribute ("id", ParameterIds::mode)->setAttribute ("value", 2.0);

        juce::MemoryBlock edited;
        juce::AudioProcessor::copyXmlToBinary (*xml, edited);

        std::vector<char> state (edited.begin(), edited.end());
        state.insert (state.end(), saved.begin() + static_cast<std::ptrdiff_t> (pluginChunk.size()), saved.end());
        return state;
    }

    // The module, what a fresh component saves, and a saved state with
    // settings no fresh component has.
    struct DamagedComponentState : testing::Test
    {
        void SetUp() override
        {
            RawComponent source (module);
            ASSERT_NE (source.component, nullptr) << module.error;
            fresh = pluginChunkOf (source.getState());
            state = savedStateWithSettings (source);
        }

        // What a fresh component holds after a restore of these bytes, as
        // the plug-in's chunk it then saves.
        std::vector<char> pluginChunkAfterRestoring (const std::vector<char>& bytes) const
        {
            RawComponent component (module);
            component.setState (bytes);
            return pluginChunkOf (component.getState());
        }

        OpenedModule module;
        std::vector<char> fresh, state;
    };
}

TEST_F (DamagedComponentState, ATrailerSizeThatCannotFitIsIgnoredAndThePluginsOwnPartStillRestores)
{
    const auto restored = pluginChunkAfterRestoring (pluginChunkOf (state));
    ASSERT_NE (restored, fresh);

    // Beside the trailer's own size and name, a trailer needs the 8-byte
    // zero word the client writes before it.
    const auto mostThatFits = state.size() - trailerNameBytes - 2 * trailerSizeBytes;

    struct Case { const char* what; std::uint64_t size; bool pluginPartRestores; };
    const Case cases[] {
        { "2^24",                    std::uint64_t (1) << 24,           true },
        { "2^31",                    std::uint64_t (1) << 31,           true },
        { "2^32 - 1000",             (std::uint64_t (1) << 32) - 1000,  true },
        { "2^40",                    std::uint64_t (1) << 40,           true },
        { "the whole state's size",  state.size(),                      true },
        { "one more than fits",      mostThatFits + 1,                  true },
        // Fits, so it is taken: it leaves the plug-in nothing to read.
        { "the most that fits",      mostThatFits,                      false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto damaged = state;
        forgeTrailerSize (damaged, c.size);

        EXPECT_EQ (pluginChunkAfterRestoring (damaged), c.pluginPartRestores ? restored : fresh);
    }
}

TEST_F (DamagedComponentState, OneChangedByteAnywhereRestoresNothingButWhatThePluginsOwnPartStillSays)
{
    const auto pluginSize = pluginChunkOf (state).size();
    const auto trailerSizeAt = state.size() - trailerNameBytes - trailerSizeBytes;

    // Every byte of the client's trailer, and a sample of the plug-in's part.
    std::mt19937 random (11);
    std::vector<size_t> positions;

    for (auto i = pluginSize; i < state.size(); ++i)
        positions.push_back (i);

    for (int i = 0; i < 48; ++i)
        positions.push_back (random() % pluginSize);

    std::map<std::vector<char>, std::vector<char>> restoredOnItsOwn;

    for (const auto position : positions)
    {
        auto damaged = state;
        damaged[position] = static_cast<char> (damaged[position] ^ static_cast<char> (1 + random() % 255));
        SCOPED_TRACE (testing::Message() << "byte " << position << " of " << state.size() << " changed");

        // The plug-in's part of the damaged bytes, restored without the
        // trailer, says what the settings may become.
        const std::vector<char> pluginPart (damaged.begin(), damaged.begin() + static_cast<std::ptrdiff_t> (pluginSize));
        auto [expected, isNew] = restoredOnItsOwn.try_emplace (pluginPart);
        if (isNew)
            expected->second = pluginChunkAfterRestoring (pluginPart);

        const auto after = pluginChunkAfterRestoring (damaged);

        // A wrong trailer size that still fits hands the plug-in its part
        // cut short (refused) or with bytes after it (ignored).
        if (position >= trailerSizeAt && position < trailerSizeAt + trailerSizeBytes)
            EXPECT_TRUE (after == expected->second || after == fresh);
        else
            EXPECT_EQ (after, expected->second);
    }
}
