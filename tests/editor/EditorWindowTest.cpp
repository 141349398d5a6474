/*
 * Checks the editor window against the sizes EditorSizing computes from the display's user area.
 * It covers the opening bounds, the constrainer's limits and fixed ratio, and how resize requests
 * are clamped. It also checks the split between menu bar and panel at several sizes, the preset
 * text shown at opening, and each control's cell at 1256 x 780. The last test checks that
 * switching graphics mode changes no drawing. Each test builds its own OpenEditor, so editors do
 * not share state.
 */
#include "editor/EditorSizing.h"
#include "tests/editor/support/OpenEditor.h"
#include "tests/support/PixelProbes.h"
#include "tests/editor/support/Rendering.h"

#include <gtest/gtest.h>

TEST (EditorWindow, ItOpensAtTheSizeItsDisplaysUserAreaGives)
{
    OpenEditor open;
    const ProductInfo info;
    // The expected bounds and limits are derived from the same user area the editor reads, so the
    // test holds on any display as long as the area is not empty.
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

    // Each request is forced through the constrainer: one too large, one too small, one too wide,
    // one too tall, and one close to the ratio.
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

TEST (EditorWindow, TheMenuBarTakesTheTopStripAboveThePanelWhichFillsTheRest)
{
    OpenEditor open;
    auto& bar = open.menuBar();
    auto& panel = open.panel();

    // The bar is the upper child.
    EXPECT_EQ (open.editor->getIndexOfChildComponent (&panel), 0);
    // The panel is child 0 and the bar is child 1. Later children paint over earlier ones.
    EXPECT_EQ (open.editor->getIndexOfChildComponent (&bar), 1);
    EXPECT_TRUE (bar.isVisible());

    // At each size the panel gets what is left below the bar. At 1256 x 780 that is 780 − 70 =
    // 710, the panel height the drawing tests use.
    const struct { int width, height, menuBarHeight; } sizes[] { { 1256, 780, 70 }, { 500, 311, 28 }, { 1700, 1056, 95 } };

    for (const auto& size : sizes)
    {
        SCOPED_TRACE (juce::String (size.width) + " x " + juce::String (size.height));
        open.editor->setSize (size.width, size.height);

        EXPECT_EQ (bar.getBounds(), juce::Rectangle<int> (0, 0, size.width, size.menuBarHeight));
        EXPECT_EQ (panel.getBounds(), juce::Rectangle<int> (0, size.menuBarHeight, size.width, size.height - size.menuBarHeight));
    }

    // The bar lays its buttons out from the size it is given.
    open.editor->setSize (1256, 780);
    // These bounds assume the bar laid itself out again after the setSize just above.
    EXPECT_EQ (bar.getPresetButton().getBounds(), juce::Rectangle<int> (387, 8, 301, 46));
    EXPECT_EQ (bar.getSettingsButton().getBounds(), juce::Rectangle<int> (1130, 7, 56, 56));
}

TEST (EditorWindow, TheMenuBarShowsTheCurrentPresetFromTheMomentTheEditorOpens)
{
    // Read before any message is dispatched, so before the bar's first tick.
    const OpenEditor open ([] (VellicorAudioProcessor& processor)
    {
        // Output is changed after the preset is loaded. The expected text marks this with an
        // asterisk after the preset's name.
        processor.loadFactoryPreset ("Studio Tight");
        processor.setParameterValue (ParameterIds::output, 3.0f);
    });

    EXPECT_EQ (open.menuBar().getPresetButton().getDisplayText(),
               juce::String (juce::CharPointer_UTF8 ("Studio Tight *  \xe2\x96\xbe")));
}

TEST (EditorWindow, ThePanelPlacesEachControlInItsOwnCell)
{
    OpenEditor open;
    open.editor->setSize (1256, 780);
    auto& panel = open.panel();

    // getBounds is relative to the parent, so these cells are panel coordinates and sit below the
    // 70-pixel bar.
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

    // The value label fonts differ between rows: the Tight row's labels are taller and bold, the
    // Output row's smaller.
    EXPECT_NEAR (panel.tightValueLabel.getFont().getHeight(), 16.816f, 0.001f);
    EXPECT_TRUE (panel.tightValueLabel.getFont().isBold());
    EXPECT_NEAR (panel.outputValueLabel.getFont().getHeight(), 15.414f, 0.001f);
}

TEST (EditorWindow, AResolutionModeIsHandedToThePanelAndChangesNoDrawing)
{
    using Mode = MenuBar::ResolutionMode;

    OpenEditor open;
    auto& panel = open.panel();
    const auto before = renderComponent (*open.editor);

    // Each known mode reaches the panel as its own integer value.
    for (const auto mode : { Mode::automatic, Mode::low, Mode::medium, Mode::high })
    {
        open.editor->applyGraphicsMode (mode);
        EXPECT_EQ (panel.graphicsMode, static_cast<int> (mode));
    }

    // The mode is reset to low before each unknown value. The panel still holding 1 then shows the
    // unknown value was ignored and the previous mode kept.
    for (const auto unknown : { 7, -1, 4 })
    {
        open.editor->applyGraphicsMode (Mode::low);
        open.editor->applyGraphicsMode (static_cast<Mode> (unknown));
        EXPECT_EQ (panel.graphicsMode, 1) << "mode " << unknown;
    }

    const auto after = renderComponent (*open.editor);
    // The image before and the image after any mode change must be identical pixel for pixel.
    EXPECT_EQ (PixelProbes::countDifferingPixels (before, after), 0);
}
