/*
 * Checks the menu bar's layout, button labels and resolution-mode setting. Layout cases give a
 * bare MenuBar a size, then compare three things with a table: the button bounds, the settings
 * icon size, and the menu look-and-feel's fonts and item height. Label cases first run
 * makePresetButtonLabel directly. They then watch the preset button follow the fixture's
 * processor, polling the message loop because later preset changes reach the button only on a
 * timer tick. The resolution-mode case reads the stored mode back through a fresh UserPreferences.
 */
#include "menubar/MenuBar.h"
#include "menubar/PresetButtonLabel.h"
#include "processor/ParameterIds.h"
#include "tests/menubar/support/MenuBarOverAProcessor.h"
#include "tests/support/MessageLoop.h"

#include <gtest/gtest.h>

namespace
{
    using MenuBarOnAProcessor = MenuBarOverAProcessor;
}

TEST (MenuBarLayout, ButtonsAndMenuSizesFollowTheBarsSize)
{
    struct Case
    {
        int width, height;
        juce::Rectangle<int> preset, save, settings;
        float iconSize, itemFont, headerFont;
        int itemHeight;
    };

    // The button height never drops below 18; the settings square's side and
    // top are truncated while its left edge is rounded.
    const Case cases[] {
        { 1256, 70, { 387, 8, 301, 46 }, { 701, 8, 126, 46 }, { 1130, 7, 56, 56 }, 28.0f, 19.6f, 22.4f, 23 },
        { 500, 28,  { 154, 6, 120, 18 }, { 279, 6, 50, 18 },  { 450, 2, 22, 22 },  11.2f, 7.84f, 8.96f, 9 },
        { 1700, 95, { 524, 11, 408, 63 }, { 949, 11, 171, 63 }, { 1530, 9, 76, 76 }, 38.0f, 26.6f, 30.4f, 31 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.width) + " x " + juce::String (c.height));
        // A fresh bar for each size, so no layout from an earlier case carries over.
        MenuBar bar;
        bar.setSize (c.width, c.height);

        EXPECT_EQ (bar.getPresetButton().getBounds(), c.preset);
        EXPECT_EQ (bar.getSaveButton().getBounds(), c.save);
        EXPECT_EQ (bar.getSettingsButton().getBounds(), c.settings);
        // The icon is checked square: its width and height both equal the case's iconSize.
        EXPECT_TRUE (bar.getSettingsButton().hasCustomIconSize());
        EXPECT_NEAR (bar.getSettingsButton().getCustomIconWidth(), c.iconSize, 1e-4f);
        EXPECT_NEAR (bar.getSettingsButton().getCustomIconHeight(), c.iconSize, 1e-4f);
        EXPECT_NEAR (bar.getMenuLookAndFeel().getItemFontHeight(), c.itemFont, 1e-4f);
        EXPECT_NEAR (bar.getMenuLookAndFeel().getHeaderFontHeight(), c.headerFont, 1e-4f);
        EXPECT_EQ (bar.getMenuLookAndFeel().getItemHeight(), c.itemHeight);
    }
}

// Until setSize runs, the menu look holds fixed sizes of 14, 13 and 30, which match none of the
// sized cases.
TEST (MenuBarLayout, ABarNotYetLaidOutHasItsStartingMenuSizesAndShowsAllThreeButtons)
{
    const MenuBar bar;

    EXPECT_EQ (bar.getMenuLookAndFeel().getItemFontHeight(), 14.0f);
    EXPECT_EQ (bar.getMenuLookAndFeel().getHeaderFontHeight(), 13.0f);
    EXPECT_EQ (bar.getMenuLookAndFeel().getItemHeight(), 30);

    juce::StringArray visibleChildren;

    // Names are gathered in child order, so the expectation also fixes the order Preset, Save,
    // Settings.
    for (auto* child : bar.getChildren())
        if (child->isVisible())
            visibleChildren.add (child->getName());

    EXPECT_EQ (visibleChildren, (juce::StringArray { "Preset", "Save", "Settings" }));
}

TEST (MenuBarLayout, TheGearButtonDrawsItsIconAndTheTextButtonsTheirTexts)
{
    MenuBar bar;

    // The gear button carries no text, while the preset button's text is compared in the form
    // shownOnPresetButton gives it.
    EXPECT_EQ (bar.getSettingsButton().getDisplayText(), "");
    EXPECT_EQ (bar.getSettingsButton().getIconType(), IconButton::gearIcon);
    EXPECT_EQ (bar.getSaveButton().getDisplayText(), "Save");
    EXPECT_EQ (bar.getPresetButton().getDisplayText(), shownOnPresetButton ("Presets"));
}

TEST (PresetButtonLabel, ShowsTheTrimmedDisplayNameAndPresetsForNoNameThenTheTriangle)
{
    // Names are trimmed, and only a blank name or exactly "Preset" becomes "Presets". The match is
    // exact and case-sensitive, so "Preset *" and "preset" are kept as they are.
    const std::pair<const char*, const char*> cases[] {
        { "Studio Tight", "Studio Tight" },
        { "Studio Tight *", "Studio Tight *" },
        { "Presets", "Presets" },
        { "Presets *", "Presets *" },
        { "Preset", "Presets" },          // how a nameless preset is filed
        { "Preset *", "Preset *" },
        { "preset", "preset" },
        { "  Lead  ", "Lead" },
        { "   ", "Presets" },
        { "", "Presets" },
    };

    for (const auto& [displayName, shown] : cases)
        EXPECT_EQ (makePresetButtonLabel (displayName), shownOnPresetButton (shown)) << "for \"" << displayName << "\"";
}

TEST (MenuBarLabel, WithoutAProcessorTheButtonReadsPresets)
{
    MenuBar bar;
    // The timer callback is run by hand, so the refreshed label is read without waiting on the
    // message loop.
    bar.setPresettableProcessor (nullptr);
    bar.timerCallback();

    EXPECT_EQ (bar.getPresetButton().getDisplayText(), shownOnPresetButton ("Presets"));
}

TEST_F (MenuBarOnAProcessor, GivingTheBarItsProcessorShowsTheCurrentPresetAtOnce)
{
    processor.loadFactoryPreset ("Studio Tight");
    MenuBar fresh;

    // No message loop runs here, because handing over the processor updates the label at once.
    fresh.setPresettableProcessor (&processor);

    EXPECT_EQ (fresh.getPresetButton().getDisplayText(), shownOnPresetButton ("Studio Tight"));
}

TEST_F (MenuBarOnAProcessor, TheLabelFollowsTheCurrentPresetAndItsModifiedMarkWithinATick)
{
    struct Step
    {
        const char* what;
        std::function<void()> change;
        juce::String shown;
    };

    // The steps build on one another: each "then changed" marks the preset left by the step
    // before. This is how a user preset named "Preset" shows as "Presets" until a change makes it
    // "Preset *".
    const Step steps[] {
        { "factory preset",          [&] { processor.loadFactoryPreset ("Studio Tight"); },            "Studio Tight" },
        { "a parameter changed",     [&] { processor.setParameterValue (ParameterIds::output, 3.0f); }, "Studio Tight *" },
        { "no preset chosen",        [&] { processor.resetCurrentPresetInfo(); },                      "Presets" },
        { "then changed",            [&] { processor.setParameterValue (ParameterIds::mix, 20.0f); },   "Presets *" },
        { "user preset \"Preset\"",  [&] { processor.setCurrentPresetInfo ("Preset", true, false); },   "Presets" },
        { "then changed",            [&] { processor.setParameterValue (ParameterIds::mix, 30.0f); },   "Preset *" },
        { "name with blanks",        [&] { processor.setCurrentPresetInfo ("  Lead  ", true, false); }, "Lead" },
        { "name of blanks",          [&] { processor.setCurrentPresetInfo ("   ", true, false); },      "Presets" },
    };

    for (const auto& step : steps)
    {
        SCOPED_TRACE (step.what);
        step.change();

        const auto expected = shownOnPresetButton (step.shown);
        // Polled for up to 2000 ms, since the label changes only on the bar's next timer tick.
        EXPECT_TRUE (runMessageLoopUntil ([&] { return label() == expected; }, 2000)) << "shows " << label();
    }
}

TEST_F (MenuBarOnAProcessor, SettingTheResolutionModeStoresAndWritesItWithoutCallingBack)
{
    int callbacks = 0;
    // The counter stays at zero when the mode is set in code; only the stored mode and the
    // preferences change.
    bar.setResolutionModeCallback ([&] (MenuBar::ResolutionMode) { ++callbacks; });

    bar.setResolutionMode (MenuBar::ResolutionMode::medium);

    EXPECT_EQ (bar.getResolutionMode(), MenuBar::ResolutionMode::medium);
    EXPECT_EQ (UserPreferences().loadGraphicsMode ("auto"), "medium");
    EXPECT_EQ (callbacks, 0);

    // A value outside the four modes is kept but never written.
    bar.setResolutionMode (static_cast<MenuBar::ResolutionMode> (7));
    EXPECT_EQ (static_cast<int> (bar.getResolutionMode()), 7);
    EXPECT_EQ (UserPreferences().loadGraphicsMode ("auto"), "medium");
}
