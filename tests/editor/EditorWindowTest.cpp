#include "editor/EditorSizing.h"
#include "tests/editor/support/OpenEditor.h"
#include "tests/support/PixelProbes.h"
#include "tests/editor/support/Rendering.h"

#include <gtest/gtest.h>

TEST (EditorWindow, ItOpensAtTheSizeItsDisplaysUserAreaGives)
{
    OpenEditor open;
    const ProductInfo info;
    const auto userArea = VellicorAudioProcessorEditor::getDisplayUserArea (*open.editor);
    ASSERT_FALSE (userArea.isEmpty());

    EXPECT_EQ (open.editor->getLocalBounds(), EditorSizing::defaultBounds (info, userArea));

    const auto limits = EditorSizing::resizeLimits (info, userArea);
    auto* constrainer = open.editor->getConstrainer();
    ASSERT_NE (constrainer, nullptr);
    EXPECT_EQ (constrainer->getMinimumWidth(), limits.minimumWidth);
    EXPECT_EQ (constrainer->getMinimumHeight(), limits.minimumHeight);
    EXPECT_EQ (constrainer->getMaximumWidth(), limits.maximumWidth);
    EXPECT_EQ (constrainer->getMaximumHeight(), limits.maximumHeight);
    EXPECT_EQ (constrainer->getFixedAspectRatio(), EditorSizing::aspectRatio (info));
    EXPECT_TRUE (open.editor->isResizable());
}

TEST (EditorWindow, ResizesAreHeldWithinTheLimitsAtTheFixedRatio)
{
    OpenEditor open;
    auto* constrainer = open.editor->getConstrainer();
    ASSERT_NE (constrainer, nullptr);
    const auto ratio = constrainer->getFixedAspectRatio();

    const juce::Rectangle<int> requests[] { { 3000, 3000 }, { 100, 100 }, { 1400, 500 }, { 600, 900 }, { 1000, 621 } };

    for (const auto& request : requests)
    {
        SCOPED_TRACE (request.toString());
        open.editor->setBoundsConstrained (request);
        const auto size = open.editor->getLocalBounds();

        EXPECT_GE (size.getWidth(), constrainer->getMinimumWidth());
        EXPECT_LE (size.getWidth(), constrainer->getMaximumWidth());
        EXPECT_GE (size.getHeight(), constrainer->getMinimumHeight());
        EXPECT_LE (size.getHeight(), constrainer->getMaximumHeight());
        // Whole pixels: within a pixel of the ratio.
        EXPECT_NEAR (size.getWidth(), size.getHeight() * ratio, 1.0);
    }
}

TEST (EditorWindow, ThePanelFillsTheWindowBelowTheMenuBarStrip)
{
    OpenEditor open;

    const struct { int width, height, menuBarHeight; } sizes[] { { 1256, 780, 70 }, { 500, 311, 28 }, { 1700, 1056, 95 } };

    for (const auto& size : sizes)
    {
        open.editor->setSize (size.width, size.height);
        EXPECT_EQ (open.panel().getBounds(),
                   juce::Rectangle<int> (0, size.menuBarHeight, size.width, size.height - size.menuBarHeight))
            << size.width << " x " << size.height;
    }
}

TEST (EditorWindow, ThePanelPlacesEachControlInItsOwnCell)
{
    OpenEditor open;
    open.editor->setSize (1256, 780);
    auto& panel = open.panel();

    const struct { juce::Component& control; juce::Rectangle<int> bounds; } placements[] {
        { panel.tightSlider, { 93, 166, 144, 144 } },  { panel.bodySlider, { 292, 166, 144, 144 } },
        { panel.biteSlider, { 490, 166, 144, 144 } },  { panel.fizzSlider, { 689, 166, 144, 144 } },
        { panel.airSlider, { 887, 166, 144, 144 } },   { panel.widthSlider, { 134, 443, 97, 97 } },
        { panel.roomSlider, { 388, 443, 97, 97 } },    { panel.mixSlider, { 641, 443, 97, 97 } },
        { panel.outputSlider, { 894, 443, 97, 97 } },
        { panel.cleanButton, { 88, 612, 307, 47 } },   { panel.rockButton, { 409, 612, 307, 47 } },
        { panel.modernButton, { 730, 612, 307, 47 } }, { panel.powerButton, { 1155, 23, 50, 50 } },
        { panel.tightValueLabel, { 73, 314, 185, 22 } }, { panel.airValueLabel, { 867, 314, 185, 22 } },
        { panel.widthValueLabel, { 69, 541, 228, 21 } }, { panel.outputValueLabel, { 829, 541, 228, 21 } },
    };

    for (const auto& placement : placements)
        EXPECT_EQ (placement.control.getBounds(), placement.bounds) << placement.control.getName();

    EXPECT_NEAR (panel.tightValueLabel.getFont().getHeight(), 16.816f, 0.001f);
    EXPECT_TRUE (panel.tightValueLabel.getFont().isBold());
    EXPECT_NEAR (panel.outputValueLabel.getFont().getHeight(), 15.414f, 0.001f);
}

TEST (EditorWindow, AResolutionModeIsHandedToThePanelAndChangesNoDrawing)
{
    OpenEditor open;
    auto& panel = open.panel();
    EXPECT_EQ (panel.graphicsMode, 3);
    const auto before = renderComponent (*open.editor);

    for (const auto mode : { 0, 1, 2, 3 })
    {
        open.editor->applyGraphicsMode (mode);
        EXPECT_EQ (panel.graphicsMode, mode);
    }

    for (const auto unknown : { 7, -1, 4 })
    {
        open.editor->applyGraphicsMode (1);
        open.editor->applyGraphicsMode (unknown);
        EXPECT_EQ (panel.graphicsMode, 1) << "mode " << unknown;
    }

    const auto after = renderComponent (*open.editor);
    EXPECT_EQ (PixelProbes::countDifferingPixels (before, after), 0);
}
