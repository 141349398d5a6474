/*
 * Checks that the loaded bundle's saved state survives a round trip and that unreadable state
 * changes nothing. The first test sets eleven parameters through the host, rewrites the
 * current-preset fields in the plug-in's XML and restores that onto the same instance. It then
 * carries the instance's full state into a second instance and compares parameter values and the
 * saved XML. The second test restores a plug-in chunk cut in half and expects the saved XML to be
 * unchanged. WrappedState::of gives the plug-in's XML from a saved state and rewraps an edited XML
 * or chunk for restore.
 */
#include "tests/e2e/support/HostedPlugin.h"
#include "tests/e2e/support/WrappedState.h"

#include <gtest/gtest.h>

namespace
{
    void restore (juce::AudioPluginInstance& instance, const juce::MemoryBlock& state)
    {
        instance.setStateInformation (state.getData(), (int) state.getSize());
    }

    // Reads the normalised values of at most the first eleven parameters and stops early if there
    // are fewer, so comparing two such vectors also compares how many there were.
    std::vector<float> firstElevenValues (juce::AudioPluginInstance& instance)
    {
        std::vector<float> values;

        for (int i = 0; i < 11 && i < instance.getParameters().size(); ++i)
            values.push_back (instance.getParameters()[i]->getValue());

        return values;
    }
}

TEST (HostStateThroughTheBundle, AFreshInstanceRestoresTheSettingsAndCurrentPresetOfASavedOne)
{
    auto original = HostedPlugin::load();
    ASSERT_NE (original, nullptr);
    ASSERT_GE (original->getParameters().size(), 11);

    // Power off, Modern, and every continuous control away from its default.
    const float normalised[] { 0.0f, 1.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.45f, 0.55f, 0.65f, 0.85f, 0.95f };

    for (int i = 0; i < 11; ++i)
        original->getParameters()[i]->setValueNotifyingHost (normalised[i]);

    // The changes mark the current preset modified, and the chunk says so.
    const auto changed = WrappedState::of (*original);
    auto xml = changed.pluginXml();
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getStringAttribute ("uiCurrentPresetName"), "Presets");
    EXPECT_EQ (xml->getStringAttribute ("uiCurrentPresetModified"), "1");
    EXPECT_EQ (xml->getChildByAttribute ("id", "width")->getDoubleAttribute ("value"), 110.0);

    // A project that was saved with a user preset current.
    xml->setAttribute ("uiCurrentPresetName", "Live Rig");
    xml->setAttribute ("uiCurrentPresetIsUser", "1");
    // Restoring onto the same instance loads the edited preset name and user flag, so the next
    // save is expected to carry them while keeping the modified flag.
    restore (*original, changed.withPluginXml (*xml));

    const auto saved = WrappedState::of (*original);
    const auto savedXml = saved.pluginXml();
    ASSERT_NE (savedXml, nullptr);
    EXPECT_EQ (savedXml->getStringAttribute ("uiCurrentPresetName"), "Live Rig");
    EXPECT_EQ (savedXml->getStringAttribute ("uiCurrentPresetIsUser"), "1");
    EXPECT_EQ (savedXml->getStringAttribute ("uiCurrentPresetModified"), "1");

    juce::MemoryBlock projectState;
    // The whole wrapped state, as a host would write it into its project, is what the fresh
    // instance receives.
    original->getStateInformation (projectState);

    auto reopened = HostedPlugin::load();
    ASSERT_NE (reopened, nullptr);
    restore (*reopened, projectState);

    EXPECT_EQ (firstElevenValues (*reopened), firstElevenValues (*original));

    const auto reopenedXml = WrappedState::of (*reopened).pluginXml();
    ASSERT_NE (reopenedXml, nullptr);
    // Comparing the whole XML text checks the preset fields and every saved parameter value at
    // once.
    EXPECT_EQ (reopenedXml->toString(), savedXml->toString());
}

TEST (HostStateThroughTheBundle, AStateThatCannotBeReadLeavesTheInstanceAsItWas)
{
    auto instance = HostedPlugin::load();
    ASSERT_NE (instance, nullptr);
    instance->getParameters()[6]->setValueNotifyingHost (0.9f);

    const auto before = WrappedState::of (*instance);
    const auto beforeXml = before.pluginXml();
    ASSERT_NE (beforeXml, nullptr);

    // The plug-in's chunk cut off inside its text, wrapped as a host would.
    const juce::MemoryBlock cut (before.pluginChunk.getData(), before.pluginChunk.getSize() / 2);
    // Half of the chunk ends inside its text, so it cannot be read; the instance must keep
    // everything it had, including parameter 6 at 0.9.
    restore (*instance, before.withPluginChunk (cut));

    const auto afterXml = WrappedState::of (*instance).pluginXml();
    ASSERT_NE (afterXml, nullptr);
    EXPECT_EQ (afterXml->toString(), beforeXml->toString());
}
