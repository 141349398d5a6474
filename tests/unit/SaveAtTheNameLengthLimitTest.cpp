#include "presets/PresetManager.h"
#include "tests/support/FolderContents.h"
#include "tests/support/InterceptedRenames.h"
#include "tests/support/PresetsWithTight.h"
#include "tests/support/ScopedConfigFolder.h"
#include "tests/support/StringArrayPrinter.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

// Presets whose file names come within a few bytes of the 255 bytes a name
// may take here, saved through the store as the plug-in saves them. Each save
// writes a hidden temporary beside the preset first; its name must fit
// wherever the preset's does, on Windows too, where the limit counts UTF-16
// units, and must never show among the presets.

namespace
{
    struct LongName
    {
        std::string name;
        juce::String stem;
        size_t fileNameBytes;

        // The sanitiser keeps only ASCII, so a name with other characters can
        // only be a file placed by hand, which the store saves over.
        bool placedByHand;

        friend void PrintTo (const LongName& n, std::ostream* out) { *out << n.name; }
    };

    std::vector<LongName> longNames()
    {
        std::vector<LongName> names;

        const auto add = [&] (const std::string& kind, const juce::String& stem, size_t fileNameBytes, bool placedByHand)
        {
            names.push_back ({ kind + std::to_string (fileNameBytes), stem, fileNameBytes, placedByHand });
        };

        for (int length = 240; length <= 251; ++length)
            add ("Ascii", juce::String::repeatedString ("a", length), (size_t) length + 4, false);

        const auto repeated = [] (juce::juce_wchar c, int times)
        {
            return juce::String::repeatedString (juce::String::charToString (c), times);
        };

        // Shortening the stem by the bytes the temporary's name adds would
        // end within a character in each; a four-byte character also takes
        // two UTF-16 units.
        add ("TwoByteCharacters", repeated (0xe9, 125) + "a", 255, true);
        add ("ThreeByteCharacters", repeated (0x20ac, 83), 253, true);
        add ("FourByteCharacters", repeated (0x1d11e, 62) + repeated (0x20ac, 1), 255, true);
        add ("MixedCharacters", "Gr" + repeated (0xfc, 1) + repeated (0x1d11e, 1) + repeated (0x20ac, 81), 255, true);

        return names;
    }

    size_t utf16UnitsIn (const juce::String& name)
    {
        return juce::CharPointer_UTF16::getBytesRequiredFor (name.getCharPointer()) / 2;
    }

    std::set<std::string> fileNamesIn (const juce::File& folder)
    {
        std::set<std::string> names;

        for (const auto& entry : readFolderContents (folder))
            names.insert (entry.first);

        return names;
    }

    struct SaveAtTheNameLengthLimit : ::testing::TestWithParam<LongName>
    {
        ScopedConfigFolder config;
        PresetManager store;
        const juce::File presets = config.presetsFolder();
        const juce::String stem = GetParam().stem;
        const juce::File target = presets.getChildFile (stem + ".xml");

        // Written in place, with no temporary of its own: the framework's
        // replaceWithText names one longer than the file.
        static void writeInPlace (const juce::File& file, const juce::String& text)
        {
            juce::FileOutputStream out (file);
            ASSERT_TRUE (out.openedOk()) << file.getFileName();
            ASSERT_TRUE (out.writeText (text, false, false, nullptr));
            out.flush();
            ASSERT_TRUE (out.getStatus().wasOk());
        }

        SaveAtTheNameLengthLimit()
        {
            if (GetParam().placedByHand)
                writeInPlace (target, presetTreeWithTight ("0").toXmlString());
        }

        // Saves, looking at the temporary as it is put in the preset's place,
        // and returns it.
        juce::File saveWithTight (const juce::String& tight) const
        {
            juce::File temporary;
            const juce::StringArray listedBefore = target.existsAsFile() ? juce::StringArray { stem } : juce::StringArray();

            {
                const InterceptedRenames renames (InterceptedRenames::Outcome::passedOn,
                                                  [&] (const InterceptedRenames::Request& request)
                                                  {
                                                      EXPECT_TRUE (juce::CharPointer_UTF8::isValidString (request.from.c_str(),
                                                                                                          (int) request.from.size()));
                                                      temporary = juce::File (juce::String::fromUTF8 (request.from.c_str()));
                                                      EXPECT_EQ (store.getUserPresetNames(), listedBefore) << "the temporary is not listed";
                                                  });

                EXPECT_TRUE (store.savePresetFile (stem, presetTreeWithTight (tight)));
                EXPECT_EQ (renames.getRequests().size(), 1u);
            }

            const auto name = temporary.getFileName();
            EXPECT_EQ (temporary.getParentDirectory(), presets);
            EXPECT_TRUE (name.startsWithChar ('.')) << name;
            EXPECT_LE (name.getNumBytesAsUTF8(), target.getFileName().getNumBytesAsUTF8()) << name;
            EXPECT_LE (utf16UnitsIn (name), utf16UnitsIn (target.getFileName())) << name;

            EXPECT_EQ (tightLoadedFrom (store, stem), tight);
            EXPECT_EQ (store.getUserPresetNames(), juce::StringArray { stem });
            return temporary;
        }
    };
}

TEST_P (SaveAtTheNameLengthLimit, SavesNewAndOverItselfAndLeavesOnlyThePreset)
{
    ASSERT_EQ (target.getFileName().getNumBytesAsUTF8(), GetParam().fileNameBytes);

    saveWithTight ("1");
    saveWithTight ("2");

    EXPECT_EQ (fileNamesIn (presets), std::set<std::string> { target.getFileName().toStdString() });
}

TEST_P (SaveAtTheNameLengthLimit, SavesPastATemporaryACrashedSaveLeftAndLeavesThatAlone)
{
    const auto leftBehind = saveWithTight ("1");
    writeInPlace (leftBehind, "left behind");

    EXPECT_NE (saveWithTight ("2"), leftBehind);

    EXPECT_EQ (leftBehind.loadFileAsString(), "left behind");
    EXPECT_EQ (fileNamesIn (presets), (std::set<std::string> { target.getFileName().toStdString(),
                                                                leftBehind.getFileName().toStdString() }));
}

INSTANTIATE_TEST_SUITE_P (FileNamesOf244To255Bytes, SaveAtTheNameLengthLimit, ::testing::ValuesIn (longNames()),
                          [] (const auto& longName) { return longName.param.name; });

// An encrypted home folder (eCryptfs) takes file names of at most 143 bytes,
// so a preset whose name fits there must also save there: its hidden
// temporary may not outgrow that limit either, however short the preset's
// own name.
TEST (SaveBesideAShortPreset, NamesItsTemporaryWithinAnEncryptedFoldersLimit)
{
    constexpr size_t encryptedFolderLimit = 143;

    for (size_t fileNameBytes = 5; fileNameBytes <= encryptedFolderLimit; ++fileNameBytes)
    {
        SCOPED_TRACE (fileNameBytes);
        ScopedConfigFolder config;
        const PresetManager store;
        const auto stem = juce::String::repeatedString ("a", (int) fileNameBytes - 4);
        juce::String temporaryName;

        {
            const InterceptedRenames renames (InterceptedRenames::Outcome::passedOn,
                                              [&] (const InterceptedRenames::Request& request)
                                              {
                                                  temporaryName = juce::File (juce::String::fromUTF8 (request.from.c_str())).getFileName();
                                              });

            ASSERT_TRUE (store.savePresetFile (stem, presetTreeWithTight ("1")));
        }

        EXPECT_TRUE (temporaryName.startsWithChar ('.')) << temporaryName;
        EXPECT_LE (temporaryName.getNumBytesAsUTF8(), encryptedFolderLimit) << temporaryName;
        EXPECT_EQ (tightLoadedFrom (store, stem), "1");
    }
}
