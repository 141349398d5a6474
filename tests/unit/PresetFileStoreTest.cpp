/*
 * Exercises the preset store's file handling against a real presets folder: where each name's file
 * is placed, how the folder is listed and names are matched to files, the exact bytes a save
 * writes, and what a failed or refused save, load, delete or rename leaves on disk. The fixture
 * builds the store over its configuration folder and then reads the presets folder from that
 * configuration, so every test starts with the folder the store set up. Its two helpers bypass the
 * store: one places files by hand and one lists the folder's raw contents. Tests compare what the
 * store reports with what is really on disk.
 */
#include "presets/PresetManager.h"
#include "processor/StoredDocumentLimits.h"
#include "tests/support/FolderContents.h"
#include "tests/support/MarkupInsideAnEntity.h"
#include "tests/support/PresetsWithTight.h"
#include "tests/support/ScopedConfigFolder.h"
#include "tests/support/ScopedFileSizeLimit.h"
#include "tests/support/StringArrayPrinter.h"

#include <gtest/gtest.h>

namespace
{
    // A preset store in a configuration folder of its own.
    struct PresetFileStore : ::testing::Test
    {
        // Declared first so the store below is built inside this configuration folder; members are
        // initialised in declaration order.
        ScopedConfigFolder config;
        PresetManager store;
        // Initialised after the store, so the store has already made the folder; the first test
        // checks that it is the same folder the store reports.
        const juce::File presets = config.presetsFolder();

        // Writes a file by hand, not through the store, so tests can set up names and contents the
        // store would never produce itself.
        juce::File write (const juce::String& fileName, const juce::String& text) const
        {
            const auto file = presets.getChildFile (fileName);
            // Writes the text as UTF-8 with no header bytes and, with a null line-ending argument,
            // leaves its line endings as given; a failed write is reported but the test goes on.
            EXPECT_TRUE (file.replaceWithText (text, false, false, nullptr));
            return file;
        }

        // Lists every entry in the folder, files and folders alike, so tests can see folders that
        // must survive and stray files a failed step would leave behind.
        juce::StringArray fileNames() const
        {
            juce::StringArray names;

            // Not recursive, so only entries lying directly in the presets folder are listed.
            for (const auto& entry : presets.findChildFiles (juce::File::findFilesAndDirectories, false, "*"))
                names.add (entry.getFileName());

            // A case-sensitive sort gives one fixed order, so the comparisons do not depend on the
            // order the directory returns.
            names.sort (false);
            return names;
        }
    };
}

TEST_F (PresetFileStore, ConstructionCreatesThePerVersionFolderAndItsPresetsFolder)
{
    // The base folder sits three levels under the configuration folder, and its last part carries
    // the version.
    EXPECT_EQ (store.getBaseFolder(), config.getFolder().getChildFile ("DrennickAudio/Vellicor/version_1.0.0"));
    EXPECT_EQ (store.getPresetsFolder(), presets);
    EXPECT_TRUE (presets.isDirectory());
}

TEST_F (PresetFileStore, AFileInThePlaceOfThePresetsFolderIsLeftAloneAndSavingFails)
{
    ASSERT_TRUE (presets.deleteRecursively());
    // Puts a plain file where the presets folder should be, before a second store is constructed
    // over it.
    ASSERT_TRUE (presets.replaceWithText ("not a folder"));

    // Built after the file is in place, so its constructor meets a file rather than a missing
    // folder.
    PresetManager other;

    EXPECT_TRUE (other.getUserPresetNames().isEmpty());
    EXPECT_FALSE (other.savePresetFile ("Lead", presetTreeWithTight ("1")));
    // The file's text is unchanged, so neither construction nor the refused save replaced it with
    // a folder.
    EXPECT_EQ (presets.loadFileAsString(), "not a folder");
}

TEST_F (PresetFileStore, PresetFilesLieDirectlyInThePresetsFolderUnderTheirSanitisedNames)
{
    // The list includes separators, parent and current folder references and an empty name; each
    // must still give a file directly inside the presets folder.
    for (const auto* name : { "Rock #1", "../../outside", "a/b\\c", "", "..", "." })
    {
        SCOPED_TRACE (name);
        const auto file = store.getPresetFile (name);
        EXPECT_EQ (file.getParentDirectory(), presets);
        // The file name is the sanitised name plus ".xml"; for "Rock #1" that is "Rock 1.xml".
        EXPECT_EQ (file.getFileName(), PresetManager::sanitisePresetName (name) + ".xml");
    }
}

TEST_F (PresetFileStore, ListsXmlFilesOnlySortedIgnoringCase)
{
    for (const auto* fileName : { "b.xml", "A.xml", "C.xml", "a.b.xml", ".xml", "_under.xml",
                                  "notes.txt", "LOUD.XML", "abc.xml", "ABC.xml" })
        write (fileName, "<PARAMETERS/>");

    // A folder whose name ends in ".xml" is not listed as a preset, and neither is "notes.txt".
    ASSERT_TRUE (presets.getChildFile ("folder.xml").createDirectory());

    // Upper-cased comparison puts letters before the underscore. This file
    // system tells names apart by case, so "abc" and "ABC" are two presets,
    // listed in a fixed order. The directory search matches "*.xml" ignoring
    // case, so "LOUD.XML" is listed too.
    const juce::StringArray expected { ".xml", "A", "a.b", "ABC", "abc", "b", "C", "LOUD", "_under" };
    // The file called only ".xml" keeps its whole name, so no empty name is listed.
    EXPECT_EQ (store.getUserPresetNames(), expected);
}

TEST_F (PresetFileStore, EachNameIsListedOnceForTheFileItLeadsTo)
{
    // Two files that list under one name: the one with the extension ".xml"
    // is kept, else the first by file name. The name leads to that file.
    write ("Shout.XML", "upper");
    write ("Shout.xml", "rule");
    write ("Riff.xMl", "mixed");
    write ("Riff.XML", "upper");

    // Each pair of files lists once, so the list has two names, not four.
    EXPECT_EQ (store.getUserPresetNames(), (juce::StringArray { "Riff", "Shout" }));
    EXPECT_EQ (store.findNamedPresetFile ("Shout").getFileName(), "Shout.xml");
    // Neither "Riff" file ends in ".xml" exactly, so the first by file name wins: 'X' sorts before
    // 'x', so "Riff.XML" comes before "Riff.xMl".
    EXPECT_EQ (store.findNamedPresetFile ("Riff").getFileName(), "Riff.XML");

    ASSERT_TRUE (store.deletePresetFile ("Shout"));
    // Once "Shout.xml" is deleted, the name falls back to the remaining "Shout.XML".
    EXPECT_EQ (store.findNamedPresetFile ("Shout").getFileName(), "Shout.XML");
}

TEST_F (PresetFileStore, ANameLeadsToTheListedFileItNamesAndASaveAlsoToTheOneItsFileNameFormLandsOn)
{
    for (const auto* fileName : { "a.b.xml", "ab.xml", "Lead (Bright).xml", "LOUD.XML", "Rock 1.xml", "Crunch v12.xml" })
        write (fileName, fileName);

    // Load, rename and delete act on the named file or on none; a save
    // replaces the named file, else one listed under the name in another
    // case, else the one listed under the name's file-name form, else writes
    // the file the rule gives. File names tell case apart here, so a name in
    // another case names nothing.
    struct Case { const char* name; const char* namedFile; const char* savedTo; };
    const Case cases[] {
        { "a.b",           "a.b.xml",           "a.b.xml" },            // as listed, though the rule gives "ab"
        { "ab",            "ab.xml",            "ab.xml" },
        { "Lead (Bright)", "Lead (Bright).xml", "Lead (Bright).xml" },
        { "LOUD",          "LOUD.XML",          "LOUD.XML" },
        { "lead (bright)", nullptr,             "Lead (Bright).xml" },  // ignoring case
        { "  loud ",       nullptr,             "LOUD.XML" },           // trimmed, ignoring case
        { "Rock #1",       nullptr,             "Rock 1.xml" },         // by its file-name form
        { "ROCK 1!",       nullptr,             "Rock 1.xml" },         // by its file-name form, ignoring case
        { "Crunch v1.2",   nullptr,             "Crunch v12.xml" },
        { "Lead Bright",   nullptr,             "Lead Bright.xml" },    // lands on nothing listed: the rule
        { "a.b.c",         nullptr,             "abc.xml" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // A null named file means no file is named, so the lookup must return a
        // default-constructed File.
        EXPECT_EQ (store.findNamedPresetFile (c.name), c.namedFile != nullptr ? presets.getChildFile (c.namedFile) : juce::File());
        // The save target is always a file in the presets folder, either one already listed or the
        // one the sanitising rule gives.
        EXPECT_EQ (store.findFileSavedTo (c.name), presets.getChildFile (c.savedTo));
    }
}

TEST_F (PresetFileStore, AMissingPresetsFolderListsNothingAndIsNotCreatedByListing)
{
    // Removes the folder after the store made it, so listing has to deal with a missing folder.
    ASSERT_TRUE (presets.deleteRecursively());

    EXPECT_TRUE (store.getUserPresetNames().isEmpty());
    // Listing only reads: the folder stays missing.
    EXPECT_FALSE (presets.exists());
}

TEST_F (PresetFileStore, WritesTheFrameworksDefaultXmlTextByteForByte)
{
    // The root tree carries the current-preset attributes, and its two children stand for
    // parameters.
    juce::ValueTree tree ("PARAMETERS");
    tree.setProperty ("uiCurrentPresetName", "Crunchy Rhythm", nullptr);
    tree.setProperty ("uiCurrentPresetIsUser", "1", nullptr);
    tree.setProperty ("uiCurrentPresetModified", "0", nullptr);
    tree.appendChild (juce::ValueTree ("PARAM", { { "id", "air" }, { "value", "1.5" } }), nullptr);
    tree.appendChild (juce::ValueTree ("PARAM", { { "id", "output" }, { "value", "-3.25" } }), nullptr);

    // The file name is the sanitised preset name plus ".xml".
    ASSERT_TRUE (store.savePresetFile ("Crunchy Rhythm", tree));

    // Attributes wrap once the ones written pass 60 characters, the next one
    // standing under the first; two spaces per level; CR LF after every line.
    const char* expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "\r\n"
        "<PARAMETERS uiCurrentPresetName=\"Crunchy Rhythm\" uiCurrentPresetIsUser=\"1\"\r\n"
        "            uiCurrentPresetModified=\"0\">\r\n"
        "  <PARAM id=\"air\" value=\"1.5\"/>\r\n"
        "  <PARAM id=\"output\" value=\"-3.25\"/>\r\n"
        "</PARAMETERS>\r\n";

    juce::MemoryBlock bytes;
    // Read as raw bytes, so any line-ending or encoding conversion in the save would show.
    ASSERT_TRUE (presets.getChildFile ("Crunchy Rhythm.xml").loadFileAsData (bytes));
    EXPECT_EQ (bytes.toString(), juce::String (expected));
    // The length check pins the byte count as well, so the file holds exactly these bytes and
    // nothing more.
    EXPECT_EQ (bytes.getSize(), std::strlen (expected));
}

TEST_F (PresetFileStore, SavingOverAnExistingPresetReplacesItsFile)
{
    ASSERT_TRUE (store.savePresetFile ("Lead", presetTreeWithTight ("1")));
    ASSERT_TRUE (store.savePresetFile ("Lead", presetTreeWithTight ("2")));

    juce::ValueTree loaded;
    ASSERT_TRUE (store.loadPresetFile ("Lead", loaded));
    // The first child is the "tight" parameter; its value 2 shows that the second save's content
    // is on disk.
    EXPECT_EQ (loaded.getChild (0).getProperty ("value").toString(), "2");
    // Exactly one file remains, so the second save replaced the file instead of adding a second
    // one.
    EXPECT_EQ (fileNames(), juce::StringArray { "Lead.xml" });
}

TEST_F (PresetFileStore, AFailedSaveLeavesTheOldFileIntactAndNoTemporaryFileBehind)
{
    ASSERT_TRUE (store.savePresetFile ("Lead", presetTreeWithTight ("1")));
    // The text of the good file is kept, to show later that the failed save did not touch it.
    const auto before = presets.getChildFile ("Lead.xml").loadFileAsString();

    juce::ValueTree bigger ("PARAMETERS");

    // Fifty parameter children make the new document far longer than the one already saved.
    for (int i = 0; i < 50; ++i)
        bigger.appendChild (juce::ValueTree ("PARAM", { { "id", "p" + juce::String (i) }, { "value", "0" } }), nullptr);

    {
        // Scoped to this block, so the limit no longer applies when the file is read back below.
        const ScopedFileSizeLimit diskAlmostFull (64);
        EXPECT_FALSE (store.savePresetFile ("Lead", bigger));
    }

    EXPECT_EQ (presets.getChildFile ("Lead.xml").loadFileAsString(), before);
    // Only "Lead.xml" is left in the folder, so the failed save left no temporary file of its own
    // behind.
    EXPECT_EQ (fileNames(), juce::StringArray { "Lead.xml" });
}

TEST_F (PresetFileStore, SavingOntoAFolderOfThePresetsNameFailsAndKeepsTheFolder)
{
    const auto folder = presets.getChildFile ("Lead.xml");
    // Creating a file inside makes "Lead.xml" a folder that is not empty.
    ASSERT_TRUE (folder.getChildFile ("keep.txt").create());

    EXPECT_FALSE (store.savePresetFile ("Lead", presetTreeWithTight ("1")));
    EXPECT_TRUE (folder.getChildFile ("keep.txt").existsAsFile());
    // The folder is still the only entry, and no preset file was written beside it.
    EXPECT_EQ (fileNames(), juce::StringArray { "Lead.xml" });
}

TEST_F (PresetFileStore, AnInvalidTreeIsNotSaved)
{
    // A default-constructed ValueTree is invalid, so the save is refused before any file is made.
    EXPECT_FALSE (store.savePresetFile ("Lead", juce::ValueTree()));
    EXPECT_FALSE (presets.getChildFile ("Lead.xml").exists());
}

TEST_F (PresetFileStore, LoadsAnyWellFormedDocumentAndRefusesEverythingElse)
{
    struct Case { const char* name; juce::MemoryBlock content; bool loads; };

    // Copies a C string into a block without its terminating nul, so the file holds only the
    // visible bytes.
    const auto text = [] (const char* t) { return juce::MemoryBlock (t, std::strlen (t)); };

    juce::MemoryBlock binary (4096);
    // A fixed seed gives the same 4096 random bytes on every run, so a failure can be repeated.
    juce::Random random (99);
    for (size_t i = 0; i < binary.getSize(); ++i)
        binary[i] = static_cast<char> (random.nextInt (256));

    // The note alone is as long as the maximum file size, so with the 18 bytes before it and the 3
    // after it the document is 21 bytes over the limit.
    const juce::String huge = "<PARAMETERS note=\"" + juce::String::repeatedString ("x", (int) StoredDocumentLimits::maximumPresetFileSize) + "\"/>";

    juce::String manyAttributes = "<PARAMETERS";
    // Five thousand attributes, each written as a0="1", a1="1" and so on, in a single element.
    for (int i = 0; i < 5000; ++i)
        manyAttributes << " a" << i << "=\"1\"";
    manyAttributes << "/>";

    // Two hundred thousand nested elements, all properly closed, so only the nesting depth is at
    // fault.
    const auto deep = juce::String::repeatedString ("<a>", 200000) + juce::String::repeatedString ("</a>", 200000);

    // Five thousand references to the same entity in one attribute value.
    const auto costlyValue = "<PARAMETERS note=\"" + juce::String::repeatedString ("&amp;", 5000) + "\"/>";

    const Case cases[] {
        { "preset",               text ("<PARAMETERS><PARAM id=\"tight\" value=\"1\"/></PARAMETERS>"), true },
        { "foreign root",         text ("<SOMETHINGELSE a=\"1\"/>"),                                  true },
        { "declaration and root", text ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<PARAMETERS/>\r\n"), true },
        { "empty",                text (""),                                                          false },
        { "byte-order mark only", text ("\xEF\xBB\xBF"),                                             false },
        { "byte-order mark and preset", text ("\xEF\xBB\xBF<PARAMETERS/>"),                         true },
        { "blanks only",          text ("  \r\n  "),                                                  false },
        { "overlong character",   text ("<PARAMETERS note=\"\xC1\x81\"/>"),                            false },
        { "truncated",            text ("<PARAMETERS><PARAM id=\"tight\" value=\"1\"/></PARAME"),     false },
        { "unclosed root",        text ("<PARAMETERS><PARAM id=\"tight\" value=\"1\"/>"),             false },
        { "instruction in the root", text ("<?xml version=\"1.0\"?><PARAMETERS><?x?>text</PARAMETERS>"), false },
        { "self-naming entity",   text ("<!DOCTYPE PARAMETERS [<!ENTITY e \"x&e;\">]><PARAMETERS note=\"&e;\"/>"), false },
        { "markup inside an entity", text ("<PARAMETERS>&<PARAM id=\"tight\" value=\"1\"/>;</PARAMETERS>"), false },
        { "markup inside an entity, minimised", MarkupInsideAnEntity::bytesOf (MarkupInsideAnEntity::presetFileMinimised), false },
        { "markup inside an entity, as found", MarkupInsideAnEntity::bytesOf (MarkupInsideAnEntity::presetFileAsFound), false },
        { "entities read as text", text ("<PARAMETERS note=\"&lt;&amp;&#60;&#x3C;&other;\">&lt;PARAM/&gt;&#60;b&unknown;</PARAMETERS>"), true },
        { "attribute given twice", text ("<PARAMETERS><PARAM id=\"tight\" value=\"1\" value=\"2\"/></PARAMETERS>"), false },
        { "declaration only",     text ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),                false },
        { "plain text",           text ("Rock Stack, tight 3"),                                       false },
        { "binary",               binary,                                                             false },
        { "huge",                 juce::MemoryBlock (huge.toRawUTF8(), huge.getNumBytesAsUTF8()),     false },
        { "many attributes",      juce::MemoryBlock (manyAttributes.toRawUTF8(), manyAttributes.getNumBytesAsUTF8()), false },
        { "deeply nested",        juce::MemoryBlock (deep.toRawUTF8(), deep.getNumBytesAsUTF8()),     false },
        { "'&' with no ';' after it, in text", text ("<PARAMETERS/> Rock & Roll >"),                  false },
        { "'&' with no ';' after it, in a value", text ("<PARAMETERS note=\"Rock &\"/>"),             false },
        { "comment that never ends", text ("<PARAMETERS/><!-- >"),                                    false },
        { "value of entities costing its length squared",
          juce::MemoryBlock (costlyValue.toRawUTF8(), costlyValue.getNumBytesAsUTF8()),               false },
        { "binary attribute claiming a negative size", text ("<PARAMETERS base64:note=\"-1.\"/>"),   false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Written as raw data, so each case's bytes reach the file without any conversion.
        ASSERT_TRUE (presets.getChildFile ("Case.xml").replaceWithData (c.content.getData(), c.content.getSize()));

        // Starting from a tree of a known type shows whether a load replaced the target or left it
        // alone.
        auto loaded = juce::ValueTree ("UNTOUCHED");
        EXPECT_EQ (store.loadPresetFile ("Case", loaded), c.loads);
        // A refused load must leave the target untouched, and a successful one must replace it
        // with the loaded tree.
        EXPECT_EQ (loaded.hasType ("UNTOUCHED"), ! c.loads);
    }
}

TEST_F (PresetFileStore, AMissingFileOrAFolderOfThatNameDoesNotLoad)
{
    // A folder named like a preset file must not be read as one.
    ASSERT_TRUE (presets.getChildFile ("Folder.xml").createDirectory());
    juce::ValueTree loaded;

    EXPECT_FALSE (store.loadPresetFile ("Missing", loaded));
    EXPECT_FALSE (store.loadPresetFile ("Folder", loaded));
    // Both refusals leave the default tree invalid, so neither assigned anything to it.
    EXPECT_FALSE (loaded.isValid());
}

TEST_F (PresetFileStore, ADocumentTypeDeclarationCannotPullOtherFilesIn)
{
    // The declaration file lies in the same folder, so a relative system identifier could reach
    // it.
    write ("secret.dtd", "<!ENTITY secret \"from another file\">");
    write ("Sneaky.xml", "<?xml version=\"1.0\"?>\n<!DOCTYPE PARAMETERS SYSTEM \"secret.dtd\">\n"
                         "<PARAMETERS note=\"&secret;\"/>");

    juce::ValueTree loaded;

    // Refusing the document passes too; the test only fails if a load brings the other file's text
    // into the value.
    if (store.loadPresetFile ("Sneaky", loaded))
    {
        EXPECT_FALSE (loaded.getProperty ("note").toString().contains ("from another file"));
    }
}

TEST_F (PresetFileStore, DeletesOnlyAnExistingFile)
{
    write ("Lead.xml", "<PARAMETERS/>");
    ASSERT_TRUE (presets.getChildFile ("Folder.xml").createDirectory());

    EXPECT_FALSE (store.deletePresetFile ("Missing"));
    // A folder named "Folder.xml" is not deleted as a preset.
    EXPECT_FALSE (store.deletePresetFile ("Folder"));
    EXPECT_TRUE (store.deletePresetFile ("Lead"));
    // The second delete finds no file, so it reports failure.
    EXPECT_FALSE (store.deletePresetFile ("Lead"));
    // Only the folder is left; the preset file is gone.
    EXPECT_EQ (fileNames(), juce::StringArray { "Folder.xml" });
}

TEST_F (PresetFileStore, RenameRefusesAndMovesNothingUnlessTheOldFileExistsAndTheNewNameIsFree)
{
    struct Case { const char* name; juce::String oldName, newName; };
    const Case refusals[] {
        { "old file missing",          "Missing", "Fresh" },
        { "new name blank",            "abc",     "   " },
        { "new name empty",            "abc",     "" },
        { "new file exists",           "abc",     "Taken" },
        { "new name maps to old file", "abc",     "abc#" },
        { "new name is a folder",      "abc",     "Folder" },
        { "new name refers to a listed preset ignoring case", "abc", "TAKEN" },
        // As where the file system ignores case, the new name refers to the
        // renamed preset itself.
        { "new name differs only in case", "abc", "ABC" },
    };

    write ("abc.xml", "abc");
    write ("Taken.xml", "taken");
    ASSERT_TRUE (presets.getChildFile ("Folder.xml").createDirectory());
    // A snapshot of the folder taken before the loop; every refusal must leave exactly this.
    const auto before = fileNames();

    for (const auto& c : refusals)
    {
        SCOPED_TRACE (c.name);
        EXPECT_FALSE (store.renamePresetFile (c.oldName, c.newName));
        EXPECT_EQ (fileNames(), before);
        // Contents are checked as well as names, so no refusal may overwrite either file.
        EXPECT_EQ (presets.getChildFile ("abc.xml").loadFileAsString(), "abc");
        EXPECT_EQ (presets.getChildFile ("Taken.xml").loadFileAsString(), "taken");
    }
}

TEST_F (PresetFileStore, RenameMovesTheFileToTheSanitisedNewName)
{
    write ("abc.xml", "abc");

    // The new name is trimmed only for the blank test; "???" maps to Preset.
    ASSERT_TRUE (store.renamePresetFile ("abc", "???"));
    EXPECT_EQ (fileNames(), juce::StringArray { "Preset.xml" });

    // A hand-placed file moves from its own name to the new name's file.
    write ("Lead (Bright).xml", "bright");
    // "Lead #2" sanitises to "Lead 2", so the file moves to "Lead 2.xml" with its text.
    ASSERT_TRUE (store.renamePresetFile ("Lead (Bright)", "Lead #2"));
    EXPECT_EQ (fileNames(), (juce::StringArray { "Lead 2.xml", "Preset.xml" }));
    EXPECT_EQ (presets.getChildFile ("Lead 2.xml").loadFileAsString(), "bright");
}

TEST_F (PresetFileStore, RenamingOverAPresetRefusesUnlessTheNewNameStillLandsOnThePresetAskedAbout)
{
    write ("A.xml", "a");
    write ("B.xml", "b");
    write ("Rock 1.xml", "rock");
    // The snapshot covers names and contents, so a refusal that rewrote any file would show.
    const auto before = readFolderContents (presets);

    struct Case { const char* what; const char* oldName; const char* newName; const char* replaced; };
    const Case refusals[] {
        { "renamed preset not listed",             "Missing", "B",       "B" },
        { "renamed preset by its file-name form",  "A!",      "B",       "B" },
        { "replaced preset not listed",            "A",       "C",       "C" },
        { "new name lands on another preset",      "A",       "Rock #1", "B" },
        { "new name lands on the renamed preset",  "Rock 1",  "Rock #1", "Rock 1" },
        { "replaced name in another case",         "A",       "B",       "b" },
        { "blank new name",                        "A",       "   ",     "B" },
    };

    for (const auto& c : refusals)
    {
        SCOPED_TRACE (c.what);
        EXPECT_FALSE (store.renamePresetFileOver (c.oldName, c.newName, c.replaced));
        EXPECT_EQ (readFolderContents (presets), before);
    }

    // "Rock #1" sanitises to "Rock 1", the preset named as the one replaced, so the rename goes
    // ahead.
    ASSERT_TRUE (store.renamePresetFileOver ("A", "Rock #1", "Rock 1"));
    // A's text now lies in "Rock 1.xml", which replaced the old rock preset, and "A.xml" is gone.
    EXPECT_EQ (readFolderContents (presets), (FolderContents { { "B.xml", "b" }, { "Rock 1.xml", "a" } }));
}

TEST_F (PresetFileStore, ALinkWhoseTargetHasGoneIsNotListed)
{
    write ("Kept.xml", "kept");
    const auto link = presets.getChildFile ("Dangling.xml");
    // Makes "Dangling.xml" a symbolic link to "Moved away.txt", a file that does not exist.
    ASSERT_TRUE (presets.getChildFile ("Moved away.txt").createSymbolicLink (link, true));

    EXPECT_EQ (store.getUserPresetNames(), juce::StringArray { "Kept" });
    // Deleting through the name is refused, so the link is not removed.
    EXPECT_FALSE (store.deletePresetFile ("Dangling"));
    EXPECT_TRUE (link.isSymbolicLink());
}
