#include "tests/e2e/support/HostedPlugin.h"
#include "tests/e2e/support/ScreenCapture.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/SnapshotFolder.h"

#include <gtest/gtest.h>

#include <optional>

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
                if (editor->isOnDesktop())
                    editor->removeFromDesktop();

                plugin.editorBeingDeleted (editor.get());
                editor = nullptr;
            }
        }

        // Puts the editor in a top-level window of the host's on the
        // screen; resizing reaches the plug-in only once its view sits in
        // a window.
        bool showInWindow()
        {
            editor->addToDesktop (0);
            editor->setVisible (true);
            return runMessageLoopUntil ([this] { return editor->isShowing(); });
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
    ASSERT_TRUE (hosted.showInWindow());
    auto& window = *hosted.editor;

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
}

// The screenshot this leaves in the build tree, snapshots/editor-window.png,
// is the one the README shows as docs/editor.png; copy it over to refresh it.
TEST (EditorThroughTheBundle, ItsWindowOnTheScreenHasTheRuleSizeAndShowsTheMenuBarAboveThePanel)
{
    auto instance = HostedPlugin::load();
    ASSERT_NE (instance, nullptr);
    HostedEditor hosted (*instance);
    ASSERT_NE (hosted.editor, nullptr);
    ASSERT_TRUE (hosted.showInWindow());
    auto& window = *hosted.editor;

    // The plug-in's own window, embedded in the host's.
    std::optional<ScreenCapture::WindowOnScreen> view;
    ASSERT_TRUE (runMessageLoopUntil ([&]
    {
        view = ScreenCapture::innermostWindowIn (window.getPeer()->getNativeHandle());
        return view.has_value() && view->bounds.getWidth() == 1304;
    }));
    EXPECT_EQ (view->bounds.getWidth(), 1304);
    EXPECT_EQ (view->bounds.getHeight(), 810);

    // 810 x 0.09 is 72.9: the bar is 73 pixels high. The bar's own layout at
    // 1304 x 73 puts the preset button at (402, 9, 313, 48), the save button
    // at (728, 9, 131, 48) and the gear's square at (1174, 7, 58, 58).
    const juce::Colour barColour (0xff0a0b0c), pillColour (0xff181e24), iconColour (0xffdce6f0);

    // Below it, the panel's first refresh lights the button of the default
    // mode, Rock, which lies around (426, 710) .. (743, 756); only while the
    // power is on, which opening the editor must leave as it was.
    const auto isLitInOrange = [] (juce::Colour colour) { return colour.getRed() > 120 && colour.getBlue() < 60; };

    juce::Image shot;
    const auto showsMenuBarAndRefreshedPanel = [&]
    {
        shot = ScreenCapture::capture (view->bounds);
        return shot.isValid()
            && shot.getPixelAt (10, 36) == barColour
            && shot.getPixelAt (406, 33) == pillColour
            && shot.getPixelAt (732, 33) == pillColour
            && shot.getPixelAt (1203, 36) == iconColour
            && isLitInOrange (shot.getPixelAt (470, 733));
    };

    EXPECT_TRUE (runMessageLoopUntil (showsMenuBarAndRefreshedPanel))
        << "the screen does not show the menu bar as laid out above the refreshed panel";
    EXPECT_EQ (instance->getParameters()[0]->getName (16), "Power");
    EXPECT_EQ (instance->getParameters()[0]->getValue(), 1.0f) << "opening the editor switched the power off";
    ASSERT_TRUE (shot.isValid());
    EXPECT_EQ (decodedSize (writeSnapshot (shot, "editor-window")), "1304 x 810");
}
