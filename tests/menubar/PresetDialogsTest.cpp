/*
 * Opens each preset dialog of MenuBar and checks its window: title, message, icon, name field,
 * buttons with their results and shortcut keys, look-and-feel and modality. It also checks the
 * window's size against the editor or top-level window and its centring over it. Further cases
 * close windows by Cancel or Escape, answer them after the bar is gone, try to open them with no
 * processor, time the self-closing result message and paste overlong names. OpenWindows finds,
 * answers and closes the alert windows, and each case closes what it opened so the next finds only
 * its own window.
 */
#include "menubar/DialogLookAndFeel.h"
#include "menubar/MenuBar.h"
#include "processor/StoredDocumentLimits.h"
#include "processor/VellicorAudioProcessor.h"
#include "tests/menubar/support/MenuBarOverAProcessor.h"
#include "tests/menubar/support/OpenWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace
{
    // One expected dialog button: its text, the result it returns (held as the button's command
    // ID) and the key code registered as its shortcut.
    struct ExpectedButton
    {
        const char* text;
        int result;
        int shortcutKey;
    };

    struct PresetDialogs : MenuBarOverAProcessor
    {
        // The file a preset name is expected in: the name exactly as given plus .xml, in the
        // fixture's presets folder.
        juce::File presetFile (const juce::String& name) const
        {
            return config.presetsFolder().getChildFile (name + ".xml");
        }

        // Buttons are compared in order. The ASSERT on the count returns from the helper before
        // any indexing, so a window with fewer buttons fails instead of reading past the end.
        static void expectButtons (juce::AlertWindow& window, std::initializer_list<ExpectedButton> expected)
        {
            const auto buttons = OpenWindows::buttonsOf (window);
            ASSERT_EQ (buttons.size(), expected.size());

            size_t i = 0;

            for (const auto& wanted : expected)
            {
                const auto* button = buttons[i++];
                EXPECT_EQ (button->getButtonText(), wanted.text);
                EXPECT_EQ (button->getCommandID(), wanted.result);
                EXPECT_TRUE (button->isRegisteredForShortcut (juce::KeyPress (wanted.shortcutKey))) << wanted.text;
            }
        }
    };

    // A window the size of a dialog as the framework lays it out by itself.
    juce::Rectangle<int> naturalSizeOfSaveDialog()
    {
        DialogLookAndFeel look;
        // Title, message, field and buttons copy the Save Preset dialog, so the probe's size
        // compares with the real one; the probe is never shown or made modal.
        juce::AlertWindow probe ("Save Preset", "Enter a name:", juce::MessageBoxIconType::NoIcon, nullptr);
        probe.setLookAndFeel (&look);
        probe.addTextEditor ("presetName", "MyPreset", "Preset Name:", false);
        probe.addButton ("Save", 1, juce::KeyPress (juce::KeyPress::returnKey));
        probe.addButton ("Cancel", 0, juce::KeyPress (juce::KeyPress::escapeKey));
        const auto size = probe.getLocalBounds();
        probe.setLookAndFeel (nullptr);
        return size;
    }
}

TEST_F (PresetDialogs, EachWindowHasItsTitleMessageFieldAndButtons)
{
    // Lead exists for the delete and overwrite questions. The current preset info is cleared so
    // the save dialog proposes MyPreset rather than the current user preset.
    ASSERT_TRUE (processor.saveUserPreset ("Lead"));
    processor.resetCurrentPresetInfo();

    struct Case
    {
        const char* title;
        std::function<void()> open;
        juce::String message;
        juce::MessageBoxIconType icon;
        std::optional<juce::String> field;
        std::initializer_list<ExpectedButton> buttons;
    };

    // The rename field and the delete message keep the name untrimmed, while the overwrite
    // question quotes the trimmed "Lead".
    const Case cases[] {
        { "Save Preset",       [&] { bar.showSaveDialog(); },
          "Enter a name:", juce::MessageBoxIconType::NoIcon, juce::String ("MyPreset"),
          { { "Save", 1, juce::KeyPress::returnKey }, { "Cancel", 0, juce::KeyPress::escapeKey } } },
        { "Rename Preset",     [&] { bar.showRenameDialog ("  Old  "); },
          "Enter a new name:", juce::MessageBoxIconType::NoIcon, juce::String ("  Old  "),
          { { "Rename", 1, juce::KeyPress::returnKey }, { "Cancel", 0, juce::KeyPress::escapeKey } } },
        { "Delete Preset?",    [&] { bar.showDeleteConfirmation (" Lead "); },
          "Are you sure you want to delete \" Lead \"?", juce::MessageBoxIconType::WarningIcon, std::nullopt,
          { { "Delete", 1, juce::KeyPress::returnKey }, { "Cancel", 0, juce::KeyPress::escapeKey } } },
        { "Overwrite Preset?", [&] { bar.savePreset (" Lead "); },
          "A preset named \"Lead\" already exists.\nDo you want to overwrite it?", juce::MessageBoxIconType::WarningIcon, std::nullopt,
          { { "Overwrite", 1, juce::KeyPress::returnKey }, { "Cancel", 0, juce::KeyPress::escapeKey } } },
        { "Success",           [&] { bar.showMessage ("Success", "Preset \"X\" has been saved."); },
          "Preset \"X\" has been saved.", juce::MessageBoxIconType::NoIcon, std::nullopt,
          { { "OK", 1, juce::KeyPress::returnKey } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.title);
        c.open();

        auto* window = OpenWindows::waitForAlertWindow (c.title);
        ASSERT_NE (window, nullptr);
        // Exactly one alert window is open, which depends on closeAll at the end of the previous
        // case.
        EXPECT_EQ (OpenWindows::alertWindows().size(), 1u);
        EXPECT_EQ (OpenWindows::messageOf (*window), c.message);
        EXPECT_EQ (window->getAlertType(), c.icon);
        EXPECT_TRUE (window->isCurrentlyModal());
        // The window uses the bar's DialogLookAndFeel, checked by type.
        EXPECT_NE (dynamic_cast<DialogLookAndFeel*> (&window->getLookAndFeel()), nullptr);

        auto* field = window->getTextEditor ("presetName");
        // Only the save and rename windows are expected to have a name field, and its presence
        // must match.
        EXPECT_EQ (field != nullptr, c.field.has_value());

        if (field != nullptr && c.field.has_value())
        {
            EXPECT_EQ (field->getText(), *c.field);
            // A password character of 0 means the field shows the typed text.
            EXPECT_EQ (field->getPasswordCharacter(), 0);
        }

        expectButtons (*window, c.buttons);
        // Closing rather than answering leaves each question unanswered.
        OpenWindows::closeAll();
    }

    // Lead's file survives the delete and overwrite questions being closed, so neither acted.
    EXPECT_TRUE (presetFile ("Lead").existsAsFile()) << "closing a question answers no";
}

TEST_F (PresetDialogs, AWindowIsCutToTheEditorMadeAtLeast175PixelsHighAndCentredOverIt)
{
    // The natural size is over 300 wide and at least 175 high, so the small editor below must cut
    // it and the large one must leave it.
    const auto natural = naturalSizeOfSaveDialog();
    ASSERT_GT (natural.getWidth(), 300);
    ASSERT_GE (natural.getHeight(), 175);

    struct Case
    {
        int editorWidth, editorHeight;
        std::function<void (MenuBar&)> open;
        const char* title;
        int expectedWidth, expectedHeight;
    };

    // At 300 x 150 the window is cut to the editor even below 175 high, so the editor bound wins
    // over the minimum height. The short Success message is raised to 175, and its width (-1) is
    // left unchecked.
    const Case cases[] {
        { 1256, 780, [] (MenuBar& b) { b.showSaveDialog(); }, "Save Preset", natural.getWidth(), natural.getHeight() },
        { 300,  150, [] (MenuBar& b) { b.showSaveDialog(); }, "Save Preset", 300, 150 },
        { 1256, 780, [] (MenuBar& b) { b.showMessage ("Success", "Short."); }, "Success", -1, 175 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.title) + " over " + juce::String (c.editorWidth) + " x " + juce::String (c.editorHeight));
        // A new host per case with the given editor size; assigning it destroys the previous host
        // and its bar.
        host = std::make_unique<MenuBarHost> (processor, &processor, c.editorWidth, c.editorHeight);

        c.open (host->bar);
        auto* window = OpenWindows::waitForAlertWindow (c.title);
        ASSERT_NE (window, nullptr);

        if (c.expectedWidth > 0)
        {
            EXPECT_EQ (window->getWidth(), c.expectedWidth);
        }

        EXPECT_EQ (window->getHeight(), c.expectedHeight);
        // In every case the window is no wider than the editor.
        EXPECT_LE (window->getWidth(), c.editorWidth);

        const auto editorCentre = host->getScreenBounds().getCentre();
        const auto windowCentre = window->getScreenBounds().getCentre();
        // Centres may differ by one pixel, which allows for halving an odd difference.
        EXPECT_LE (std::abs (windowCentre.x - editorCentre.x), 1);
        EXPECT_LE (std::abs (windowCentre.y - editorCentre.y), 1);

        OpenWindows::closeAll();
    }
}

TEST_F (PresetDialogs, ABarOutsideAnyEditorCentresItsWindowsOverItsTopLevelWindow)
{
    // No editor here: the bar sits in a bare 320 x 160 component on the desktop. The dialog takes
    // exactly that size and centre, again cut below 175 high.
    juce::Component topLevel;
    MenuBar strayBar;
    topLevel.addAndMakeVisible (strayBar);
    topLevel.setBounds (200, 300, 320, 160);
    strayBar.setBounds (0, 0, 320, 30);
    topLevel.addToDesktop (0);
    topLevel.setVisible (true);
    // The processor is given after the bar is placed, since without one the save dialog does not
    // open.
    strayBar.setPresettableProcessor (&processor);

    strayBar.showSaveDialog();
    auto* window = OpenWindows::waitForAlertWindow ("Save Preset");
    ASSERT_NE (window, nullptr);

    EXPECT_EQ (window->getWidth(), 320);
    EXPECT_EQ (window->getHeight(), 160);
    EXPECT_EQ (window->getScreenBounds().getCentre(), topLevel.getScreenBounds().getCentre());
}

TEST_F (PresetDialogs, CancelOrEscapeOnTheNameDialogsChangesNothingAndClosesTheWindow)
{
    ASSERT_TRUE (processor.saveUserPreset ("Old"));

    struct Case
    {
        const char* title;
        std::function<void()> open;
        bool useEscapeKey;
    };

    const Case cases[] {
        { "Save Preset",   [&] { bar.showSaveDialog(); },            false },
        { "Save Preset",   [&] { bar.showSaveDialog(); },            true },
        { "Rename Preset", [&] { bar.showRenameDialog ("Old"); },    false },
        { "Rename Preset", [&] { bar.showRenameDialog ("Old"); },    true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.title) + (c.useEscapeKey ? " with Escape" : " with Cancel"));
        c.open();
        auto* window = OpenWindows::waitForAlertWindow (c.title);
        ASSERT_NE (window, nullptr);
        // Text is typed before dismissing, so a dismissal that saved or renamed would leave a
        // preset named Typed for the check at the end.
        window->getTextEditor ("presetName")->setText ("Typed");

        // Escape is sent through the Component base, where keyPressed is public, and reaches the
        // window's own handler virtually; otherwise the Cancel button is clicked.
        if (c.useEscapeKey)
            static_cast<juce::Component*> (window)->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
        else
            window->triggerButtonClick ("Cancel");

        EXPECT_TRUE (OpenWindows::waitUntilClosed (c.title));
        // Pending messages are run so any window a dismissal queued would show up before the
        // emptiness check.
        dispatchPendingMessages();
        EXPECT_TRUE (OpenWindows::alertWindows().empty());
    }

    // All four dismissals left the single preset as it was.
    EXPECT_EQ (processor.getUserPresetNames(), juce::StringArray { "Old" });
}

TEST_F (PresetDialogs, AnswersArrivingAfterTheEditorClosedDoNothingAndTheirWindowsStillGo)
{
    ASSERT_TRUE (processor.saveUserPreset ("Keep"));

    struct Case
    {
        const char* title;
        std::function<void (MenuBar&)> open;
        const char* confirm;
    };

    const Case cases[] {
        { "Save Preset",   [] (MenuBar& b) { b.showSaveDialog(); },                "Save" },
        { "Rename Preset", [] (MenuBar& b) { b.showRenameDialog ("Keep"); },       "Rename" },
        { "Delete Preset?", [] (MenuBar& b) { b.showDeleteConfirmation ("Keep"); }, "Delete" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.title);
        // Each case gets its own host, so destroying it below takes that bar and its look-and-feel
        // with it while the dialog stays open.
        host = std::make_unique<MenuBarHost> (processor, &processor);
        c.open (host->bar);

        auto* window = OpenWindows::waitForAlertWindow (c.title);
        ASSERT_NE (window, nullptr);

        // Only save and rename have a field. Ghost would become a preset name if the late answer
        // were acted on.
        if (auto* field = window->getTextEditor ("presetName"))
            field->setText ("Ghost");

        host.reset();

        // The window now draws with the framework's look, not with one that
        // died with the bar.
        EXPECT_EQ (&window->getLookAndFeel(), &juce::LookAndFeel::getDefaultLookAndFeel());

        // answer reports whether the button was found and clicked, so this also shows the window
        // outlived the bar.
        EXPECT_TRUE (OpenWindows::answer (c.title, c.confirm));
        dispatchPendingMessages();
        EXPECT_TRUE (OpenWindows::alertWindows().empty()) << "no result message";
    }

    // Keep is neither renamed nor deleted, and no Ghost preset exists.
    EXPECT_EQ (processor.getUserPresetNames(), juce::StringArray { "Keep" });
}

TEST_F (PresetDialogs, WithoutAProcessorTheSaveRenameAndDeleteWindowsDoNotOpen)
{
    bar.setPresettableProcessor (nullptr);

    // The save button is clicked as a user would, while rename and delete are called directly.
    // Pending messages are then run so a deferred opening would still be caught.
    bar.getSaveButton().triggerClick();
    bar.showRenameDialog ("Any");
    bar.showDeleteConfirmation ("Any");
    dispatchPendingMessages();

    EXPECT_TRUE (OpenWindows::alertWindows().empty());
}

TEST_F (PresetDialogs, TheResultMessageClosesItselfAfterThreeSecondsUnlessDismissedFirst)
{
    // The lifetime the result message is expected to have before it closes itself.
    constexpr juce::uint32 lifetimeMs = 3000;

    // Dismissed at once: its delayed close, due half-way through the life of
    // the message that follows, must not touch that one.
    const auto firstOpened = juce::Time::getMillisecondCounter();
    bar.showMessage ("Success", "First.");
    ASSERT_TRUE (OpenWindows::answer ("Success", "OK"));

    // True once at least half the lifetime, 1500 ms, has passed since the first message opened.
    const auto halfALifetimeLater = [firstOpened] { return juce::Time::getMillisecondCounter() - firstOpened >= lifetimeMs / 2; };
    ASSERT_TRUE (runMessageLoopUntil (halfALifetimeLater));

    const auto opened = juce::Time::getMillisecondCounter();
    bar.showMessage ("Success", "Second.");
    ASSERT_NE (OpenWindows::findAlertWindow ("Success"), nullptr);

    // Still open half a second before its time, and gone within a second
    // after it: room enough either way for a loaded machine's timers, which
    // only ever make the close seen later.
    constexpr juce::uint32 earliestClose = lifetimeMs - 500, latestClose = lifetimeMs + 1000;
    const auto msSinceOpened = [opened] { return juce::Time::getMillisecondCounter() - opened; };

    // The wait is what is left before the latest close time: if 20 ms went by while opening, it
    // waits up to 4000 − 20 = 3980 ms.
    const auto closed = OpenWindows::waitUntilClosed ("Success", static_cast<int> (latestClose - msSinceOpened()));
    const auto closedAfter = msSinceOpened();

    EXPECT_TRUE (closed) << "still open after " << closedAfter << " ms";
    // Closing no earlier than 2500 ms after opening shows that the first message's stale close,
    // due near 1500 ms, left this one open.
    EXPECT_GE (closedAfter, earliestClose) << "closed after " << closedAfter << " ms";
}

TEST_F (PresetDialogs, TheNameFieldsStopTakingCharactersAtTheLongestNameTheProcessorTakes)
{
    ASSERT_TRUE (processor.saveUserPreset ("Old"));
    // The longest name the processor takes, which is where the dialog fields stop accepting text.
    const auto limit = StoredDocumentLimits::maximumPresetNameLength;

    const std::pair<const char*, const char*> dialogs[] { { "Save Preset", "Save" }, { "Rename Preset", "Rename" } };

    for (const auto& [title, confirm] : dialogs)
    {
        SCOPED_TRACE (title);
        // Reset before each dialog so the rename runs on Old and the save dialog starts from Old,
        // not from the name the previous case stored.
        processor.setCurrentPresetInfo ("Old", true, false);

        if (juce::String (title) == "Save Preset")
            bar.showSaveDialog();
        else
            bar.showRenameDialog ("Old");

        auto* window = OpenWindows::waitForAlertWindow (title);
        ASSERT_NE (window, nullptr);

        // Pasted whole once the window has finished opening: more than the
        // field takes, each character written as a reference in every
        // document the name goes into.
        const auto pasted = juce::String (title) + " " + juce::String::repeatedString (juce::String::charToString (0x97f3), limit);
        dispatchPendingMessages();
        auto* field = window->getTextEditor ("presetName");
        field->selectAll();
        field->insertTextAtCaret (pasted);
        // The field keeps the first limit characters of the paste and drops the rest.
        EXPECT_EQ (field->getText(), pasted.substring (0, limit));

        ASSERT_TRUE (OpenWindows::answer (title, confirm));
        // The capped name is accepted whole: the current preset becomes exactly the truncated
        // text.
        EXPECT_TRUE (runMessageLoopUntil ([&] { return processor.getCurrentPresetName() == pasted.substring (0, limit); }));
        OpenWindows::closeAll();
    }
}
