/*
 * Tests the menu bar's Display Resolution menu over a processor: how it lists and ticks the four
 * modes, where it drops from, and what a choice does. A choice goes through
 * handleResolutionMenuResult. That call changes the bar's mode, hands the mode to the callback the
 * fixture records into handedOver, and writes it to the user preferences that storedMode reads
 * back. Later tests drive the real popup through the message loop, and rebuild the bar to follow a
 * stored choice into the next opening.
 */
#include "menubar/MenuBar.h"
#include "processor/VellicorAudioProcessor.h"
#include "tests/menubar/support/MenuBarHost.h"
#include "tests/menubar/support/MenuBarOverAProcessor.h"
#include "tests/menubar/support/MenuItems.h"
#include "tests/menubar/support/OpenWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
    using Mode = MenuBar::ResolutionMode;

    // A menu bar whose resolution callback records the modes it is handed.
    struct DisplayResolutionMenu : MenuBarOverAProcessor
    {
        // Every mode handed to the callback, in order. Duplicates are kept so a repeated choice
        // shows.
        std::vector<Mode> handedOver;

        void SetUp() override
        {
            // Replaces any callback the bar had, so every hand-over in these tests lands in
            // handedOver.
            bar.setResolutionModeCallback ([this] (Mode mode) { handedOver.push_back (mode); });
        }

        // A fresh UserPreferences on each call, so the check sees what was written out rather than
        // anything the bar keeps in memory.
        static juce::String storedMode() { return UserPreferences().loadGraphicsMode ("auto"); }
    };
}

TEST_F (DisplayResolutionMenu, ListsTheFourModesUnderTheirHeaderWithOnlyTheCurrentOneTicked)
{
    // Ids 910001 to 910004 go with Auto, Low, Medium and High. The loop makes each one the current
    // mode in turn.
    const std::pair<Mode, int> modes[] {
        { Mode::automatic, 910001 }, { Mode::low, 910002 }, { Mode::medium, 910003 }, { Mode::high, 910004 },
    };

    for (const auto& [current, currentId] : modes)
    {
        bar.setResolutionMode (current);
        const auto items = itemsOf (bar.createDisplayResolutionMenu());

        // Five items: the section header, then the four modes in fixed order.
        ASSERT_EQ (items.size(), 5u);
        EXPECT_TRUE (items[0].isSectionHeader);
        EXPECT_EQ (items[0].text, "Display Resolution");

        const std::pair<const char*, int> expected[] { { "Auto", 910001 }, { "Low", 910002 }, { "Medium", 910003 }, { "High", 910004 } };

        for (size_t i = 0; i < 4; ++i)
        {
            EXPECT_EQ (items[i + 1].text, expected[i].first);
            EXPECT_EQ (items[i + 1].itemID, expected[i].second);
            EXPECT_TRUE (items[i + 1].isEnabled);
        }

        // Exactly one id is ticked, the current one, checked on a freshly built menu.
        EXPECT_EQ (tickedIdsOf (bar.createDisplayResolutionMenu()), std::vector<int> { currentId });
    }
}

TEST_F (DisplayResolutionMenu, TheMenuDropsFromTheGearAtLeast2Point8BarHeightsWide)
{
    // The width is 2.8 bar heights with a floor: 70 gives 196 and 95 gives 266, but 28 would give
    // 78.4, and 130 is expected instead.
    const std::pair<int, int> barHeightToMinimumWidth[] { { 70, 196 }, { 28, 130 }, { 95, 266 } };

    for (const auto& [height, minimumWidth] : barHeightToMinimumWidth)
    {
        bar.setSize (1000, height);
        const auto options = bar.getDisplayResolutionMenuOptions();

        // The menu is anchored to the gear button and uses the look and feel's item height.
        EXPECT_EQ (options.getTargetComponent(), &bar.getSettingsButton());
        EXPECT_EQ (options.getMinimumWidth(), minimumWidth);
        EXPECT_EQ (options.getStandardItemHeight(), bar.getMenuLookAndFeel().getItemHeight());
    }
}

TEST_F (DisplayResolutionMenu, AChoiceIsStoredHandedToTheEditorAndWrittenAtOnce)
{
    bar.handleResolutionMenuResult (910004);

    EXPECT_EQ (bar.getResolutionMode(), Mode::high);
    EXPECT_EQ (handedOver, std::vector<Mode> { Mode::high });
    EXPECT_EQ (storedMode(), "high");

    // Choosing the current mode again hands it over again.
    bar.handleResolutionMenuResult (910004);
    EXPECT_EQ (handedOver, (std::vector<Mode> { Mode::high, Mode::high }));

    // A different choice overwrites the stored text straight away.
    bar.handleResolutionMenuResult (910002);
    EXPECT_EQ (storedMode(), "low");
}

TEST_F (DisplayResolutionMenu, DismissingOrAForeignIdChangesNothing)
{
    bar.setResolutionMode (Mode::medium);

    // 0 is what a dismissed popup menu returns. 910000 and 910005 sit just outside the mode ids,
    // and 1000 and -910001 are far from them.
    for (const auto id : { 0, 910000, 910005, 1000, -910001 })
        bar.handleResolutionMenuResult (id);

    EXPECT_EQ (bar.getResolutionMode(), Mode::medium);
    EXPECT_TRUE (handedOver.empty());
    // The stored text stays medium, so none of these ids wrote anything.
    EXPECT_EQ (storedMode(), "medium");
}

TEST_F (DisplayResolutionMenu, WithoutACallbackAChoiceStillChangesAndStoresTheMode)
{
    bar.setResolutionModeCallback ({});

    bar.handleResolutionMenuResult (910003);

    EXPECT_EQ (bar.getResolutionMode(), Mode::medium);
    EXPECT_EQ (storedMode(), "medium");
}

TEST_F (DisplayResolutionMenu, TheGearButtonOpensTheMenuAndTheModePickedInItReachesTheEditor)
{
    bar.getSettingsButton().triggerClick();
    // triggerClick shows the menu asynchronously, so the test pumps the message loop until the
    // popup window exists.
    ASSERT_TRUE (runMessageLoopUntil ([] { return OpenWindows::findPopupMenuWindow() != nullptr; }));

    // Past the header: Auto, Low, Medium, High.
    auto* menuWindow = OpenWindows::findPopupMenuWindow();

    // Four down presses land on High, the fourth entry after the header.
    for (int i = 0; i < 4; ++i)
        menuWindow->keyPressed (juce::KeyPress (juce::KeyPress::downKey));

    menuWindow->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));

    // The result arrives on the message loop after return is pressed, so the test waits for the
    // hand-over before checking.
    EXPECT_TRUE (runMessageLoopUntil ([&] { return ! handedOver.empty(); }));
    EXPECT_EQ (handedOver, std::vector<Mode> { Mode::high });
    EXPECT_EQ (storedMode(), "high");
}

TEST_F (DisplayResolutionMenu, TheNextBarOpensWithTheModeChosenInTheLastOne)
{
    bar.handleResolutionMenuResult (910002);
    // Destroying the host takes the bar with it, as closing the editor does.
    host.reset();

    // What the editor does at its next opening: read, then hand back.
    const auto next = std::make_unique<MenuBarHost> (processor, &processor);
    const auto stored = UserPreferences().loadGraphicsMode ("auto");
    // fromStoredText turns "low" back into Mode::low, which the new bar then ticks as 910002.
    next->bar.setResolutionMode (DisplayResolution::fromStoredText (stored));

    EXPECT_EQ (stored, "low");
    EXPECT_EQ (tickedIdsOf (next->bar.createDisplayResolutionMenu()), std::vector<int> { 910002 });
}

TEST_F (DisplayResolutionMenu, AMenuStillOpenWhenTheEditorClosesHandsNothingOver)
{
    bar.showDisplayResolutionMenu();
    auto* menuWindow = OpenWindows::findPopupMenuWindow();
    ASSERT_NE (menuWindow, nullptr);
    menuWindow->keyPressed (juce::KeyPress (juce::KeyPress::downKey));

    // The host goes before return is pressed, so the menu's result comes in with no bar left to
    // receive it.
    host.reset();
    menuWindow->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));

    EXPECT_TRUE (runMessageLoopUntil ([] { return OpenWindows::findPopupMenuWindow() == nullptr; }));
    EXPECT_TRUE (handedOver.empty());
    // No preferences file exists at all, so the late choice was not written either.
    EXPECT_FALSE (UserPreferences().getPreferencesFile().exists());
}
