#include "tests/e2e/support/HostedPlugin.h"
#include "tests/support/MessageLoop.h"

#include <gtest/gtest.h>

namespace
{
    // The host's side of an open editor; closed the way hosts close it.
    struct HostedEditor
    {
        explicit HostedEditor (juce::AudioPluginInstance& pluginToShow)
            : plugin (pluginToShow), editor (plugin.createEditorIfNeeded())
        {
        }

        ~HostedEditor()
        {
            if (editor != nullptr)
            {
                plugin.editorBeingDeleted (editor.get());
                editor = nullptr;
            }
        }

        juce::AudioPluginInstance& plugin;
        std::unique_ptr<juce::AudioProcessorEditor> editor;
    };
}

TEST (EditorThroughTheBundle, OpensAtTheSizeTheSizingRuleGivesForTheScreensUserArea)
{
    // The test command's virtual screen: 1920 x 1080, no task bar.
    const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    ASSERT_NE (display, nullptr);
    ASSERT_EQ (display->userArea, juce::Rectangle<int> (1920, 1080))
        << "expects the 1920 x 1080 virtual screen that scripts/test.sh provides";

    auto instance = HostedPlugin::load();
    ASSERT_NE (instance, nullptr);
    ASSERT_TRUE (instance->hasEditor());

    HostedEditor hosted (*instance);
    ASSERT_NE (hosted.editor, nullptr);

    // 0.75 of the 1080-pixel height is 810; 810 x 1.61 is 1304.1.
    EXPECT_EQ (hosted.editor->getWidth(), 1304);
    EXPECT_EQ (hosted.editor->getHeight(), 810);
}

TEST (EditorThroughTheBundle, AHostsResizeIsHeldWithinTheLimitsAtTheFixedRatio)
{
    auto instance = HostedPlugin::load();
    ASSERT_NE (instance, nullptr);
    HostedEditor hosted (*instance);
    ASSERT_NE (hosted.editor, nullptr);
    auto& window = *hosted.editor;

    // Resizing reaches the plug-in only once its view sits in a window.
    window.addToDesktop (0);
    window.setVisible (true);
    ASSERT_TRUE (runMessageLoopUntil ([&window] { return window.isShowing(); }));

    const juce::Rectangle<int> requests[] { { 2400, 1200 }, { 300, 300 }, { 1400, 600 }, { 700, 1200 } };

    for (const auto& request : requests)
    {
        SCOPED_TRACE (request.toString());
        window.setSize (request.getWidth(), request.getHeight());

        EXPECT_GE (window.getWidth(), 500);
        EXPECT_LE (window.getWidth(), 1700);
        EXPECT_GE (window.getHeight(), 311);
        EXPECT_LE (window.getHeight(), 1056);
        EXPECT_NEAR (window.getWidth(), window.getHeight() * 1.61, 1.0);
    }

    window.removeFromDesktop();
}
