/*
 * Checks how UserPreferences keeps a graphics mode in an XML file inside a per-version folder
 * under a scoped config folder. The tests cover the cleaning rule, the folder made at
 * construction, what loading returns for missing, malformed or foreign files, the exact bytes a
 * save writes, and a failed save that must keep the old file and leave nothing behind. Each
 * fixture test gets a fresh ScopedConfigFolder, so the data folder starts absent.
 */
#include "menubar/UserPreferences.h"
#include "tests/support/ScopedConfigFolder.h"
#include "tests/support/ScopedFileSizeLimit.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
    struct UserPreferencesStore : ::testing::Test
    {
        // Declared before dataFolder and file, so it is initialised first and both paths are built
        // under the scoped folder.
        ScopedConfigFolder config;
        const juce::File dataFolder = config.getFolder().getChildFile ("DrennickAudio/Vellicor/version_1.0.0");
        const juce::File file = dataFolder.getChildFile ("preferences.xml");
    };
}

// Cleaning trims blanks, lower-cases, and keeps the word only if it is one of the four modes. For
// example, " HIGH " trims to "HIGH" and becomes "high". A blank inside, as in "hi gh", is not
// trimmed away, and "highest" does not match by prefix, so both become "auto".
TEST (UserPreferencesRules, OnlyTheFourModesSurviveCleaningInLowerCaseEverythingElseIsAuto)
{
    const std::pair<const char*, const char*> cases[] {
        { "auto", "auto" }, { "low", "low" }, { "medium", "medium" }, { "high", "high" },
        { " HIGH ", "high" }, { "Medium", "medium" }, { "\tLow\n", "low" },
        { "ultra", "auto" }, { "", "auto" }, { "hi gh", "auto" }, { "highest", "auto" }, { "1", "auto" },
    };

    for (const auto& [stored, cleaned] : cases)
        EXPECT_EQ (UserPreferences::sanitiseGraphicsMode (stored), cleaned) << "for \"" << stored << "\"";
}

TEST_F (UserPreferencesStore, ConstructionCreatesThePerVersionDataFolderWhereTheFileLives)
{
    // The fresh scoped folder must not hold the data folder yet, or the next check would prove
    // nothing.
    ASSERT_FALSE (dataFolder.exists());

    const UserPreferences preferences;

    EXPECT_TRUE (dataFolder.isDirectory());
    EXPECT_EQ (preferences.getPreferencesFolder(), dataFolder);
    EXPECT_EQ (preferences.getPreferencesFile(), file);
    // Construction makes only the folder; the file first appears on a save.
    EXPECT_FALSE (file.exists());
}

TEST_F (UserPreferencesStore, LoadingGivesTheStoredModeCleanedOrTheCleanedDefault)
{
    struct Case
    {
        const char* what;
        // nullopt leaves no file on disk; any value, even an empty one, is written first.
        std::optional<const char*> fileText;
        // The default is cleaned as well: "Bogus" gives "auto" and " HIGH" gives "high".
        const char* defaultValue;
        const char* expected;
    };

    // The root name matches regardless of case, but the attribute name does not. A foreign root or
    // any text that fails to parse gives the cleaned default. Standard entities and character
    // references in a well-formed file still load.
    const Case cases[] {
        { "no file",                       std::nullopt,                                           "medium", "medium" },
        { "no file, default no mode",      std::nullopt,                                           "Bogus",  "auto" },
        { "stored in capitals with blanks", R"(<Preferences graphicsMode=" HIGH "/>)",             "auto",   "high" },
        { "stored word that is no mode",   R"(<Preferences graphicsMode="ultra"/>)",               "medium", "auto" },
        { "root in lower case",            R"(<preferences graphicsMode="low"/>)",                 "auto",   "low" },
        { "foreign root",                  R"(<Settings graphicsMode="low"/>)",                    "medium", "medium" },
        { "attribute with a capital G",    R"(<Preferences GraphicsMode="low"/>)",                 "medium", "medium" },
        { "no attribute",                  R"(<Preferences/>)",                                    " HIGH",  "high" },
        { "empty file",                    "",                                                     "low",    "low" },
        { "cut short",                     R"(<Preferences graphicsMode="high")",                  "low",    "low" },
        { "an entity that names itself",   R"(<!DOCTYPE p [<!ENTITY e "&e;">]><Preferences graphicsMode="&e;"/>)",
                                                                                                   "low",    "low" },
        { "markup inside an entity",       R"(<Preferences graphicsMode="low">&<A>&#x;>)",         "high",   "high" },
        { "'&' with no ';' after it, in text", R"(<Preferences graphicsMode="low"/> R&B >)",       "high",   "high" },
        { "'&' with no ';' after it, in a value", R"(<Preferences graphicsMode="low" note="R&"/>)", "high",    "high" },
        { "entities that still load",      R"(<Preferences graphicsMode="&#108;o&#x77;" note="&lt;&amp;&gt;">&amp;</Preferences>)",
                                                                                                   "high",   "low" },
    };

    // A single instance serves every case while the file changes underneath it, so each load must
    // read the file again.
    const UserPreferences preferences;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Removes the previous case's file, so a nullopt case really finds none.
        file.deleteFile();

        if (c.fileText.has_value())
        {
            // Written as plain bytes with no header and line endings untouched, so the parser sees
            // exactly the case's text.
            ASSERT_TRUE (file.replaceWithText (*c.fileText, false, false, nullptr));
        }

        EXPECT_EQ (preferences.loadGraphicsMode (c.defaultValue), c.expected);
    }
}

TEST_F (UserPreferencesStore, AFolderInThePlaceOfTheFileReadsAsTheDefault)
{
    const UserPreferences preferences;
    // A directory under the file's name cannot be read as a file, so loading falls back to the
    // default.
    ASSERT_TRUE (file.createDirectory());

    EXPECT_EQ (preferences.loadGraphicsMode ("medium"), "medium");
}

TEST_F (UserPreferencesStore, SavingWritesTheDeclarationABlankLineAndTheElementEachEndedByCrLf)
{
    const UserPreferences preferences;

    ASSERT_TRUE (preferences.saveGraphicsMode ("low"));

    juce::MemoryBlock bytes;
    ASSERT_TRUE (file.loadFileAsData (bytes));
    // Declaration, blank line and element, each ended by CRLF, with no byte-order mark.
    EXPECT_EQ (bytes.toString(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                 "\r\n"
                                 "<Preferences graphicsMode=\"low\"/>\r\n");
}

TEST_F (UserPreferencesStore, SavingStoresTheCleanedModeAndReplacesTheOldOne)
{
    // Separate objects over the same folder, so what the reader returns comes from the file and
    // not from the writer.
    const UserPreferences writer;
    const UserPreferences reader;

    const std::pair<const char*, const char*> cases[] {
        { "Medium", "medium" }, { "", "auto" }, { " high ", "high" }, { "ultra", "auto" },
    };

    for (const auto& [given, stored] : cases)
    {
        ASSERT_TRUE (writer.saveGraphicsMode (given));
        // None of the expected values is "low", so a load that fell back to this default would
        // fail the check.
        EXPECT_EQ (reader.loadGraphicsMode ("low"), stored) << "after saving \"" << given << "\"";
    }
}

TEST_F (UserPreferencesStore, AFailedSaveKeepsTheStoredSettingAndLeavesNothingBehind)
{
    const UserPreferences preferences;
    ASSERT_TRUE (preferences.saveGraphicsMode ("high"));

    {
        // Inside this scope, writes past a small size fail, so the new contents cannot be written
        // in full.
        const ScopedFileSizeLimit diskAlmostFull (8);
        EXPECT_FALSE (preferences.saveGraphicsMode ("low"));
    }

    // The earlier "high" survives, so the failed save did not cut short or replace the existing
    // file.
    EXPECT_EQ (preferences.loadGraphicsMode ("auto"), "high");
    const auto entries = dataFolder.findChildFiles (juce::File::findFilesAndDirectories, false, "*");
    // The folder may hold only the preferences file; a temporary file left by the failed save
    // would raise the count.
    ASSERT_EQ (entries.size(), 1) << "no temporary file may stay behind";
    EXPECT_EQ (entries[0], file);
}
