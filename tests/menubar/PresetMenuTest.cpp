/*
 * Covers the preset menu from id encoding up to real popups. `PresetMenuIds` round trips are
 * checked without a bar. `PresetMenuOnAProcessor` checks layout, ticks and loading against a real
 * processor and its presets folder. `PresetMenuOnAFake` points the bar at a fake that lists
 * scripted names and records each action as text, which shows which preset a result reached.
 * Several tests change the listing after `createPresetMenu`, to show that results act on what the
 * built menu showed.
 */
#include "menubar/MenuBar.h"
#include "menubar/PresetMenuIds.h"
#include "processor/ParameterIds.h"
#include "processor/VellicorAudioProcessor.h"
#include "tests/menubar/support/FakePresettableProcessor.h"
#include "tests/menubar/support/MenuBarHost.h"
#include "tests/menubar/support/MenuBarOverAProcessor.h"
#include "tests/menubar/support/MenuItems.h"
#include "tests/menubar/support/OpenWindows.h"
#include "tests/support/ScopedConfigFolder.h"
#include "tests/support/StringArrayPrinter.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
    using PresetMenuIds::Action;
    using PresetMenuIds::Choice;

    using PresetMenuOnAProcessor = MenuBarOverAProcessor;

    // Members initialise in declaration order, so the config folder and both processors exist
    // before `host` binds to them. The bar is wired to the fake for presets and to the real
    // processor as the editor's.
    struct PresetMenuOnAFake : ::testing::Test
    {
        ScopedConfigFolder config;
        VellicorAudioProcessor editorsProcessor;
        FakePresettableProcessor presets;
        MenuBarHost host { editorsProcessor, &presets };
        MenuBar& bar = host.bar;

        // Closes any question or dialog a test left open, so none leaks into the next test.
        void TearDown() override { OpenWindows::closeAll(); }
    };
}

namespace PresetMenuIds
{
    // Declared in `PresetMenuIds` so GoogleTest finds it when printing a `Choice` in a failure
    // message; the action's value indexes `names`.
    static void PrintTo (const Choice& choice, std::ostream* os)
    {
        const char* names[] { "none", "loadFactory", "loadUser", "renameUser", "deleteUser" };
        *os << names[static_cast<int> (choice.action)] << ' ' << choice.index;
    }
}

// The table fixes the ranges: below 1000 decodes to nothing, 1000 to 1999 are factory presets and
// 2000 to 4999 load user presets. 5000 to 7999 rename, and 8000 up to 910000 delete, so 910000 is
// index 902000. From 1000000 the ids cycle through load, rename and delete per index starting at
// 3000, so 1000003 loads index 3001.
TEST (PresetMenuIdRules, EachIdRangeDecodesToItsActionAndIndex)
{
    const std::pair<int, Choice> cases[] {
        { 0,       {} },
        { -1,      {} },
        { 999,     {} },
        { 1000,    { Action::loadFactory, 0 } },
        { 1013,    { Action::loadFactory, 13 } },
        { 1999,    { Action::loadFactory, 999 } },
        { 2000,    { Action::loadUser, 0 } },
        { 4999,    { Action::loadUser, 2999 } },
        { 5000,    { Action::renameUser, 0 } },
        { 7999,    { Action::renameUser, 2999 } },
        { 8000,    { Action::deleteUser, 0 } },
        { 910000,  { Action::deleteUser, 902000 } },
        { 910001,  {} },        // the display-resolution menu's first id
        { 999999,  {} },
        { 1000000, { Action::loadUser, 3000 } },
        { 1000001, { Action::renameUser, 3000 } },
        { 1000002, { Action::deleteUser, 3000 } },
        { 1000003, { Action::loadUser, 3001 } },
    };

    for (const auto& [id, expected] : cases)
        EXPECT_EQ (PresetMenuIds::decode (id), expected) << "for id " << id;
}

TEST (PresetMenuIdRules, EveryUserPresetsItemsDecodeBackToThatPresetAlsoBeyondThreeThousand)
{
    // Indices sit on both sides of the 3000 boundary, far above it, and at the largest index the
    // scheme allows.
    const int indices[] { 0, 1, 2999, 3000, 3001, 902000, 5000000, PresetMenuIds::getLastUserPresetIndex() };

    for (const auto index : indices)
        for (const auto action : { Action::loadUser, Action::renameUser, Action::deleteUser })
        {
            const auto id = PresetMenuIds::getUserItemId (action, index);
            // A positive id is required because zero and negative ids decode to nothing.
            EXPECT_GT (id, 0);
            EXPECT_EQ (PresetMenuIds::decode (id), (Choice { action, index })) << "id " << id;
        }

    // The first 3000 keep the plain ranges.
    EXPECT_EQ (PresetMenuIds::getUserItemId (Action::loadUser, 2999), 4999);
    EXPECT_EQ (PresetMenuIds::getUserItemId (Action::renameUser, 2999), 7999);
    EXPECT_EQ (PresetMenuIds::getUserItemId (Action::deleteUser, 2999), 10999);
    EXPECT_EQ (PresetMenuIds::getFactoryItemId (13), 1013);
}

// Fifteen items: one header plus fourteen factory presets, with ids 1000 upward in list order and
// no submenus.
TEST_F (PresetMenuOnAProcessor, WithoutUserPresetsTheMenuListsTheFourteenFactoryPresetsUnderTheirHeader)
{
    const auto items = itemsOf (bar.createPresetMenu());
    const auto factoryNames = processor.getFactoryPresetNames();

    ASSERT_EQ (items.size(), 15u);
    EXPECT_TRUE (items[0].isSectionHeader);
    EXPECT_EQ (items[0].text, "Factory Presets");

    for (int i = 0; i < 14; ++i)
    {
        const auto& item = items[(size_t) i + 1];
        EXPECT_EQ (item.text, factoryNames[i]);
        EXPECT_EQ (item.itemID, 1000 + i);
        EXPECT_TRUE (item.isEnabled);
        EXPECT_EQ (item.subMenu, nullptr);
    }

    EXPECT_TRUE (tickedIdsOf (bar.createPresetMenu()).empty()) << "no preset chosen yet";
}

// Cases run in order on shared state: "the same, modified" depends on Modern Chugs being loaded
// just before. The tick requires an exact, case-sensitive name match with a factory, not a user,
// preset.
TEST_F (PresetMenuOnAProcessor, OnlyTheCurrentFactoryPresetIsTickedAlsoWhileModified)
{
    struct Case
    {
        const char* what;
        std::function<void()> setUp;
        std::vector<int> ticked;
    };

    const Case cases[] {
        { "factory preset",              [&] { processor.loadFactoryPreset ("Modern Chugs"); },                  { 1002 } },
        { "the same, modified",          [&] { processor.setParameterValue (ParameterIds::tight, 1.0f); },       { 1002 } },
        { "a name differing in case",    [&] { processor.setCurrentPresetInfo ("modern chugs", false, false); }, {} },
        { "a user preset of that name",  [&] { processor.setCurrentPresetInfo ("Modern Chugs", true, false); },  {} },
        { "no preset chosen",            [&] { processor.resetCurrentPresetInfo(); },                            {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        c.setUp();
        EXPECT_EQ (tickedIdsOf (bar.createPresetMenu()), c.ticked);
    }
}

// After the fifteen factory items come a separator, a "User Presets" header and the presets sorted
// regardless of case, so "riff" comes last. Submenu ids follow the sorted position: Load 2000+i,
// Rename 5000+i, Delete 8000+i.
TEST_F (PresetMenuOnAProcessor, UserPresetsFollowASeparatorEachAsASubMenuToLoadRenameOrDelete)
{
    for (const auto* name : { "riff", "Lead", "Clean" })
        ASSERT_TRUE (processor.saveUserPreset (name));

    const auto items = itemsOf (bar.createPresetMenu());
    ASSERT_EQ (items.size(), 15u + 2u + 3u);
    EXPECT_TRUE (items[15].isSeparator);
    EXPECT_TRUE (items[16].isSectionHeader);
    EXPECT_EQ (items[16].text, "User Presets");

    const juce::StringArray sortedNames { "Clean", "Lead", "riff" };

    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE (sortedNames[i]);
        const auto& item = items[(size_t) (17 + i)];
        EXPECT_EQ (item.text, sortedNames[i]);
        EXPECT_TRUE (item.isEnabled);
        EXPECT_FALSE (item.isTicked) << "the current user preset is not marked";
        ASSERT_NE (item.subMenu, nullptr);

        const auto actions = itemsOf (*item.subMenu);
        ASSERT_EQ (actions.size(), 3u);
        const std::pair<const char*, int> expected[] { { "Load", 2000 + i }, { "Rename", 5000 + i }, { "Delete", 8000 + i } };

        for (size_t a = 0; a < 3; ++a)
        {
            EXPECT_EQ (actions[a].text, expected[a].first);
            EXPECT_EQ (actions[a].itemID, expected[a].second);
            EXPECT_TRUE (actions[a].isEnabled);
            EXPECT_FALSE (actions[a].isTicked);
        }
    }
}

// The minimum width is four bar heights (70 gives 280, 95 gives 380), but a 28 bar still gives
// 180, so a floor applies below that.
TEST_F (PresetMenuOnAProcessor, TheMenuDropsFromThePresetButtonAtLeastFourBarHeightsWide)
{
    const std::pair<int, int> barHeightToMinimumWidth[] { { 70, 280 }, { 28, 180 }, { 95, 380 } };

    for (const auto& [height, minimumWidth] : barHeightToMinimumWidth)
    {
        bar.setSize (1000, height);
        const auto options = bar.getPresetMenuOptions();

        EXPECT_EQ (options.getTargetComponent(), &bar.getPresetButton());
        EXPECT_EQ (options.getMinimumWidth(), minimumWidth);
        EXPECT_EQ (options.getStandardItemHeight(), bar.getMenuLookAndFeel().getItemHeight());
    }
}

// Id 1002 is the third factory preset. The button text must change without dispatching messages,
// which is what "at once" requires.
TEST_F (PresetMenuOnAProcessor, ChoosingAFactoryPresetLoadsItAndShowsItsNameAtOnce)
{
    processor.setParameterValue (ParameterIds::output, -3.0f);

    bar.createPresetMenu();
    bar.handlePresetMenuResult (1002);

    EXPECT_EQ (processor.getCurrentPresetName(), "Modern Chugs");
    EXPECT_EQ (processor.getParameterValue (ParameterIds::tight), 7.5f);
    EXPECT_EQ (bar.getPresetButton().getDisplayText(), shownOnPresetButton ("Modern Chugs"));
}

// "Thick" is the only user preset, so it has id 2000. Loading a factory preset first makes the
// restored body value show that the user preset was really loaded.
TEST_F (PresetMenuOnAProcessor, ChoosingLoadOnAUserPresetLoadsItAndShowsItsNameAtOnce)
{
    processor.setParameterValue (ParameterIds::body, 4.0f);
    ASSERT_TRUE (processor.saveUserPreset ("Thick"));
    processor.loadFactoryPreset ("Studio Tight");

    bar.createPresetMenu();
    bar.handlePresetMenuResult (2000);

    EXPECT_EQ (processor.getParameterValue (ParameterIds::body), 4.0f);
    EXPECT_TRUE (processor.isCurrentPresetUser());
    EXPECT_EQ (bar.getPresetButton().getDisplayText(), shownOnPresetButton ("Thick"));
}

// Dismissal (0), below the ranges, just past the fourteen factory presets, user ids with no user
// presets, the resolution menu's range and a negative id must all leave the modified preset and
// open no window.
TEST_F (PresetMenuOnAProcessor, DismissingOrAnIdOfNoItemChangesNothing)
{
    processor.loadFactoryPreset ("Studio Tight");
    processor.setParameterValue (ParameterIds::mix, 10.0f);
    bar.createPresetMenu();

    for (const auto id : { 0, 999, 1014, 2000, 5000, 8000, 910001, -7 })
        bar.handlePresetMenuResult (id);

    dispatchPendingMessages();
    EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Studio Tight *");
    EXPECT_TRUE (OpenWindows::alertWindows().empty());
}

// The menu was built listing A and B; 2001 still means B, whose file is now gone, so nothing
// loads.
TEST_F (PresetMenuOnAProcessor, APresetDeletedFromDiskBeforeLoadIsChosenDoesNothing)
{
    ASSERT_TRUE (processor.saveUserPreset ("A"));
    ASSERT_TRUE (processor.saveUserPreset ("B"));
    processor.loadFactoryPreset ("Rock Stack");
    const auto menu = bar.createPresetMenu();

    ASSERT_TRUE (config.presetsFolder().getChildFile ("B.xml").deleteFile());
    bar.handlePresetMenuResult (2001);

    EXPECT_EQ (processor.getCurrentPresetName(), "Rock Stack");
}

// The menu keeps the names it showed. Adding "Acoustic.xml" moves Rhythm to index 3 on disk, yet
// 2002 still loads Rhythm, whose tight is 3.
TEST_F (PresetMenuOnAProcessor, FilesThatChangeUnderAnOpenMenuNeverLeadTheChosenItemToAnotherPreset)
{
    const auto presetsFolder = config.presetsFolder();
    const auto place = [&] (const char* fileName, const char* tight)
    {
        ASSERT_TRUE (presetsFolder.getChildFile (fileName).replaceWithText (
            juce::String ("<PARAMETERS><PARAM id=\"tight\" value=\"") + tight + "\"/></PARAMETERS>"));
    };

    place ("Lead (Bright).xml", "1");
    place ("Lead Bright.xml", "2");
    place ("Rhythm.xml", "3");
    bar.createPresetMenu();      // Lead (Bright), Lead Bright, Rhythm

    // Dropped in: every position after it moves on by one.
    place ("Acoustic.xml", "4");
    bar.handlePresetMenuResult (2002);
    EXPECT_EQ (processor.getCurrentPresetName(), "Rhythm");
    EXPECT_EQ (processor.getParameterValue (ParameterIds::tight), 3.0f);

    // Gone: its name would now be filed as "Lead Bright", which stays unloaded.
    ASSERT_TRUE (presetsFolder.getChildFile ("Lead (Bright).xml").deleteFile());
    // Both the load and the delete of the vanished entry must do nothing; the file check below
    // shows the delete did not fall through to the twin.
    bar.handlePresetMenuResult (2000);
    bar.handlePresetMenuResult (8000);
    dispatchPendingMessages();
    EXPECT_EQ (processor.getCurrentPresetName(), "Rhythm");
    EXPECT_TRUE (OpenWindows::alertWindows().empty());
    EXPECT_TRUE (presetsFolder.getChildFile ("Lead Bright.xml").existsAsFile());
}

// The fake's listing changes after the menu is built. Only 2000 (A) and 1001 (factory "Beta") act;
// B's three ids and 1002, beyond the two factory presets shown, are ignored.
TEST_F (PresetMenuOnAFake, AResultActsOnThePresetItsItemShowedOrOnNothingOnceItIsGone)
{
    presets.userNames = { "A", "B", "C" };
    bar.createPresetMenu();

    // Another instance saved "0 First" and deleted "B" while the menu was open.
    presets.userNames = { "0 First", "A", "C" };

    bar.handlePresetMenuResult (2000);   // A, now second in the list
    bar.handlePresetMenuResult (2001);   // B, gone
    bar.handlePresetMenuResult (5001);
    bar.handlePresetMenuResult (8001);
    bar.handlePresetMenuResult (1001);
    bar.handlePresetMenuResult (1002);   // the menu showed two factory presets
    EXPECT_EQ (presets.actions, (juce::StringArray { "load user A", "load factory Beta" }));
    EXPECT_TRUE (OpenWindows::alertWindows().empty());

    // Rename of the third shown item opens the dialog prefilled with "C", even though C's position
    // in the current listing is unchanged.
    bar.handlePresetMenuResult (5002);
    auto* rename = OpenWindows::waitForAlertWindow ("Rename Preset");
    ASSERT_NE (rename, nullptr);
    EXPECT_EQ (rename->getTextEditorContents ("presetName"), "C");
}

// Ids resolve only against a built menu's listing, so without `createPresetMenu` even ids matching
// presets the fake lists do nothing.
TEST_F (PresetMenuOnAFake, WithoutABuiltMenuAResultHasNothingToActOn)
{
    presets.userNames = { "A" };

    bar.handlePresetMenuResult (1000);
    bar.handlePresetMenuResult (2000);

    EXPECT_TRUE (presets.actions.isEmpty());
}

// The load is attempted and fails. The button keeps "Presets" rather than showing the fake's
// changed current name, so the label updates only after a successful load.
TEST_F (PresetMenuOnAFake, AUserPresetThatFailsToLoadLeavesTheLabelAlone)
{
    presets.userNames = { "Broken" };
    presets.operationsSucceed = false;
    presets.currentName = "Changed elsewhere";

    bar.createPresetMenu();
    bar.handlePresetMenuResult (2000);

    EXPECT_EQ (presets.actions, juce::StringArray { "load user Broken" });
    EXPECT_EQ (bar.getPresetButton().getDisplayText(), shownOnPresetButton ("Presets"));
}

// 3005 user presets put the last five beyond the boundary where ids switch to the interleaved
// scheme. Each checked item's Load, Rename and Delete must reach the preset whose name it shows.
TEST_F (PresetMenuOnAFake, BeyondThreeThousandUserPresetsEveryItemActsOnThePresetItShows)
{
    for (int i = 0; i < 3005; ++i)
        presets.userNames.add ("P" + juce::String (i));

    const auto items = itemsOf (bar.createPresetMenu());
    // User items are the last 3005 top-level items, after the factory section, separator and
    // header.
    const auto firstUserItem = items.size() - 3005;

    for (const auto index : { 0, 2999, 3000, 3004 })
    {
        const auto& item = items[firstUserItem + (size_t) index];
        ASSERT_EQ (item.text, "P" + juce::String (index));
        ASSERT_NE (item.subMenu, nullptr);

        const auto actions = itemsOf (*item.subMenu);
        presets.actions.clear();
        bar.handlePresetMenuResult (actions[0].itemID);
        EXPECT_EQ (presets.actions, juce::StringArray { "load user " + item.text });

        bar.handlePresetMenuResult (actions[1].itemID);
        auto* rename = OpenWindows::waitForAlertWindow ("Rename Preset");
        ASSERT_NE (rename, nullptr);
        EXPECT_EQ (rename->getTextEditorContents ("presetName"), item.text);
        OpenWindows::closeAll();

        bar.handlePresetMenuResult (actions[2].itemID);
        auto* question = OpenWindows::waitForAlertWindow ("Delete Preset?");
        ASSERT_NE (question, nullptr);
        EXPECT_EQ (OpenWindows::messageOf (*question), "Are you sure you want to delete \"" + item.text + "\"?");
        OpenWindows::closeAll();
    }
}

// Once the processor is removed, the menu built earlier no longer counts, and showing the menu
// opens no window.
TEST_F (PresetMenuOnAFake, WithoutAProcessorThereIsNoMenuAndResultsAreIgnored)
{
    bar.createPresetMenu();
    bar.setPresettableProcessor (nullptr);

    bar.showPresetMenu();
    EXPECT_EQ (OpenWindows::findPopupMenuWindow(), nullptr);

    bar.handlePresetMenuResult (1000);
    EXPECT_TRUE (presets.actions.isEmpty());
}

// The click opens the menu asynchronously, so the loop runs until it appears. Down skips the
// header to the first factory preset, "Studio Tight", and Return chooses it.
TEST_F (PresetMenuOnAProcessor, TheShownMenuLoadsThePresetPickedInIt)
{
    bar.getPresetButton().triggerClick();
    ASSERT_TRUE (runMessageLoopUntil ([] { return OpenWindows::findPopupMenuWindow() != nullptr; }));

    // Down past the header to the first factory preset, then Return.
    auto* menuWindow = OpenWindows::findPopupMenuWindow();
    menuWindow->keyPressed (juce::KeyPress (juce::KeyPress::downKey));
    menuWindow->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));

    EXPECT_TRUE (runMessageLoopUntil ([&] { return processor.getCurrentPresetName() == "Studio Tight"; }));
    EXPECT_EQ (bar.getPresetButton().getDisplayText(), shownOnPresetButton ("Studio Tight"));
}

// The second host acts on the fixture's processor and is destroyed while its menu is open.
// Pressing Return afterwards must close the menu without loading, leaving the name "Presets" that
// it shows when no preset is chosen.
TEST_F (PresetMenuOnAProcessor, AMenuStillOpenWhenTheEditorClosesLoadsNothing)
{
    auto editorsProcessor = std::make_unique<VellicorAudioProcessor>();
    auto closingHost = std::make_unique<MenuBarHost> (*editorsProcessor, &processor);
    closingHost->bar.showPresetMenu();
    ASSERT_NE (OpenWindows::findPopupMenuWindow(), nullptr);

    auto* menuWindow = OpenWindows::findPopupMenuWindow();
    menuWindow->keyPressed (juce::KeyPress (juce::KeyPress::downKey));
    closingHost.reset();
    menuWindow->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));

    EXPECT_TRUE (runMessageLoopUntil ([] { return OpenWindows::findPopupMenuWindow() == nullptr; }));
    EXPECT_EQ (processor.getCurrentPresetName(), "Presets");
}
