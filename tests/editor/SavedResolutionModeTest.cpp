/*
 * Checks how the graphics mode kept in a preferences file, inside a configuration folder set up
 * for the test, reaches an editor as it opens. The fixture writes the file or deletes it, and an
 * OpenEditor is built over it. The test then compares the panel's graphicsMode, the menu bar's
 * resolution mode and the file's text afterwards. Each opening must rewrite the file in the
 * plug-in's own form, so text it cannot read, or a foreign root, falls back to automatic and is
 * replaced. The second test picks a mode through the menu bar's result handler and reads it back
 * in a later editor.
 */
#include "tests/editor/support/OpenEditor.h"
#include "tests/support/ScopedConfigFolder.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
    using Mode = MenuBar::ResolutionMode;

    // An editor opening over a preferences file of the test's choosing, in a
    // configuration folder of its own.
    struct SavedResolutionMode : ::testing::Test
    {
        ScopedConfigFolder config;
        // Every case reads and writes this one file, so a loop over cases has to delete it first
        // to start again from no file.
        const juce::File file = config.getFolder().getChildFile ("DrennickAudio/Vellicor/version_1.0.0/preferences.xml");

        void store (const juce::String& text) const
        {
            // The parent folder is made first because the file is written into it. An ASSERT here
            // returns only from store, so the test body goes on after a failure.
            ASSERT_TRUE (file.getParentDirectory().createDirectory());
            ASSERT_TRUE (file.replaceWithText (text, false, false, nullptr));
        }

        juce::String storedText() const { return file.loadFileAsString(); }

        // The file exactly as the plug-in writes it for a mode.
        static juce::String writtenFor (const char* modeText)
        {
            // The expected text has \r\n line ends and a blank line after the declaration, and the
            // comparison is byte for byte.
            return juce::String ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<Preferences graphicsMode=\"")
                   + modeText + "\"/>\r\n";
        }
    };
}

TEST_F (SavedResolutionMode, ReachesThePanelAndTheMenuBarAndIsWrittenBackCleanAtEveryOpening)
{
    const struct
    {
        const char* what;
        // nullopt means no file at all, which is not the same as an empty file.
        std::optional<const char*> stored;
        Mode mode;
        const char* writtenBack;
    } cases[] {
        { "no file",                         std::nullopt,                                    Mode::automatic, "auto" },
        { "capitals with blanks around",     R"(<Preferences graphicsMode="  High  "/>)",     Mode::high,      "high" },
        { "a clean mode",                    R"(<Preferences graphicsMode="medium"/>)",       Mode::medium,    "medium" },
        { "root in lower case",              R"(<preferences graphicsMode="low"/>)",          Mode::low,       "low" },
        { "a word that is no mode",          R"(<Preferences graphicsMode="ultra"/>)",        Mode::automatic, "auto" },
        { "a foreign root",                  R"(<Settings graphicsMode="high"/>)",            Mode::automatic, "auto" },
        { "not XML at all",                  "high",                                          Mode::automatic, "auto" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Each opening rewrites the file, so the file left by the previous case is removed here.
        file.deleteFile();

        if (c.stored.has_value())
            store (*c.stored);

        const OpenEditor open;

        // graphicsMode is an int on the panel, so it is compared with the enum's underlying value.
        EXPECT_EQ (open.panel().graphicsMode, static_cast<int> (c.mode));
        EXPECT_EQ (open.menuBar().getResolutionMode(), c.mode);
        EXPECT_EQ (storedText(), writtenFor (c.writtenBack));
    }
}

TEST_F (SavedResolutionMode, AModePickedInTheGearMenuReachesThePanelAndTheNextOpening)
{
    {
        const OpenEditor first;
        // With no file the panel starts at 0, which the no-file case ties to Mode::automatic.
        ASSERT_EQ (first.panel().graphicsMode, 0);

        // The item id for low is passed as if the gear menu had returned it. The panel must show 1
        // at once, and the file must hold "low" before this editor closes.
        first.menuBar().handleResolutionMenuResult (DisplayResolution::getMenuItemId (Mode::low));

        EXPECT_EQ (first.panel().graphicsMode, 1);
        EXPECT_EQ (storedText(), writtenFor ("low"));
    }

    // This editor is built after the first one's scope has ended, so it can only know the mode
    // from the file.
    const OpenEditor next;

    EXPECT_EQ (next.panel().graphicsMode, 1);
    EXPECT_EQ (next.menuBar().getResolutionMode(), Mode::low);
}
