/*
 * Checks the preset-name length limit in every place a name can become current: saving, renaming,
 * renaming over another preset, loading a factory preset, restoring a host chunk and setting the
 * current name directly. Names are built from characters the framework writes as multi-byte
 * sequences or references, so a name at the limit is as long as possible once stored. A save at
 * the limit is checked by reopening it in new processors, both from the host chunk and from the
 * preset file. Names one past the limit must leave the processor's state and the presets folder
 * unchanged.
 */
#include "presets/PresetManager.h"
#include "processor/HostStateFormat.h"
#include "processor/StoredDocumentLimits.h"
#include "tests/support/FolderContents.h"
#include "tests/support/HostChunks.h"
#include "tests/support/ProcessorSnapshot.h"
#include "tests/support/ScopedConfigFolder.h"
#include "tests/support/WhatAUserDoesNext.h"

#include <gtest/gtest.h>

#include <functional>

// A preset's name is at most 255 characters wherever it enters: typed into a
// dialog, passed to the processor, or read from a project an older version
// saved. At that length every name, in the characters the framework writes
// longest, saves into documents the plug-in reads back.

using namespace HostChunks;

namespace
{
    // Counted in characters, not bytes, so one emoji counts as a single character.
    constexpr int limit = StoredDocumentLimits::maximumPresetNameLength;

    // Builds a string of one character repeated a given number of times.
    juce::String repeated (juce::juce_wchar character, int times)
    {
        return juce::String::repeatedString (juce::String::charToString (character), times);
    }

    // The characters the framework writes as references, each as a user
    // could type or paste a whole name of it.
    struct CostlyCharacter
    {
        const char* name;
        juce::juce_wchar character;
    };

    // Includes the characters XML must escape as well as characters that take several UTF-8 bytes.
    const CostlyCharacter costlyCharacters[] {
        { "the guitar emoji",            0x1f3b8 },
        { "a kanji",                     0x97f3 },
        { "a Cyrillic letter",           0x434 },
        { "e acute",                     0xe9 },
        { "a double quote",              '"' },
        { "an ampersand",                '&' },
        { "a less-than sign",            '<' },
        { "a greater-than sign",         '>' },
        { "the longest reference",       0x10fffd },
    };
}

TEST (PresetNames, TypedAtTheLimitInTheCostliestCharactersSaveAndReopenAndOnePastItIsRefused)
{
    for (const auto& costly : costlyCharacters)
    {
        // Each name is tried bare, after a lone quote and after a plain prefix, so the costly part
        // fills whatever length is left.
        for (const juce::String start : { "", "'", "Rock 'n' Roll " })
        {
            SCOPED_TRACE (juce::String (costly.name) + ", starting \"" + start + "\"");
            ScopedConfigFolder config;
            // The repeat count fills the name to exactly the limit; with the 14-character prefix
            // "Rock 'n' Roll " that is 241 copies.
            const auto atTheLimit = start + repeated (costly.character, limit - start.length());

            VellicorAudioProcessor processor;
            giveUnusualSettings (processor);
            const auto before = ProcessorSnapshot::of (processor);

            // One character too many is refused, with no change to the processor and no file
            // written.
            EXPECT_FALSE (processor.saveUserPreset (atTheLimit + "x"));
            EXPECT_EQ (ProcessorSnapshot::of (processor), before);
            EXPECT_TRUE (config.presetsFolder().findChildFiles (juce::File::findFiles, false).isEmpty());

            ASSERT_TRUE (processor.saveUserPreset (atTheLimit));
            const auto saved = ProcessorSnapshot::of (processor);
            EXPECT_EQ (saved.presetName, atTheLimit);

            VellicorAudioProcessor reopened;
            // The name saved at the limit goes through the host chunk and back without loss.
            restore (reopened, save (processor));
            EXPECT_EQ (ProcessorSnapshot::of (reopened), saved);

            VellicorAudioProcessor fresh;
            fresh.setParameterValue (ParameterIds::output, saved.values.back());
            ASSERT_EQ (fresh.getUserPresetNames().size(), 1);
            // Loading the only listed preset into yet another processor gives back the same
            // parameter values.
            ASSERT_TRUE (fresh.loadUserPreset (fresh.getUserPresetNames()[0]));
            EXPECT_EQ (ProcessorSnapshot::of (fresh).values, saved.values);
        }
    }
}

TEST (PresetNames, EveryOperationThatMakesANameCurrentRefusesOnePastTheLimit)
{
    // Each name files as "Z" or "B", which the sanitiser keeps.
    const auto filedAsZ = [] (int length) { return "Z" + repeated (0xe9, length - 1); };
    const auto filedAsB = [] (int length) { return "B" + repeated (0xe9, length - 1); };

    struct Operation
    {
        const char* name;
        std::function<void (VellicorAudioProcessor&, int nameLength)> run;
        std::function<juce::String (int nameLength)> currentName;
    };

    const Operation operations[] {
        { "save",                [&] (auto& p, int n) { p.saveUserPreset (filedAsZ (n)); },                  filedAsZ },
        { "rename",              [&] (auto& p, int n) { p.renameUserPreset ("A", filedAsZ (n)); },           filedAsZ },
        { "rename onto a preset", [&] (auto& p, int n) { p.renameUserPresetOver ("A", filedAsB (n), "B"); }, filedAsB },
        { "factory load",        [&] (auto& p, int n) { p.loadFactoryPreset (filedAsZ (n)); },               filedAsZ },
    };

    for (const auto& operation : operations)
    {
        SCOPED_TRACE (operation.name);
        ScopedConfigFolder config;
        VellicorAudioProcessor processor;
        ASSERT_TRUE (processor.saveUserPreset ("B"));
        ASSERT_TRUE (processor.saveUserPreset ("A"));
        giveUnusualSettings (processor);
        // Makes user preset "A" current and marked modified, so any change to the current name
        // would show in the snapshot.
        processor.setCurrentPresetInfo ("A", true, true);

        const auto before = ProcessorSnapshot::of (processor);
        const auto files = readFolderContents (config.presetsFolder());

        // One past the limit: the snapshot and the folder must both be exactly as they were.
        operation.run (processor, limit + 1);
        EXPECT_EQ (ProcessorSnapshot::of (processor), before);
        EXPECT_EQ (readFolderContents (config.presetsFolder()), files);

        // At the limit the same operation goes ahead and makes the full name current.
        operation.run (processor, limit);
        EXPECT_EQ (processor.getCurrentPresetName(), operation.currentName (limit));
    }
}

TEST (PresetNames, AProjectAnOlderVersionSavedUnderALongerNameRestoresWithTheNameCut)
{
    // Names an older version took and wrote back, each as long as the chunk
    // it saved still read back there.
    const std::pair<const char*, juce::String> longerNames[] {
        { "1,931 guitar emoji",              repeated (0x1f3b8, 1931) },
        { "2,590 ampersands",                repeated ('&', 2590) },
        { "a letter and 100,000 dots",       "a" + repeated ('.', 100000) },
        { "Rock 'n' Roll and 2,000 kanji",   "Rock 'n' Roll" + repeated (0x97f3, 2000) },
    };

    for (const auto& [description, longerName] : longerNames)
    {
        SCOPED_TRACE (description);
        ScopedConfigFolder config;

        // The chunk as the older version wrote it: the tree with the name on
        // its root.
        VellicorAudioProcessor older;
        giveUnusualSettings (older);
        auto state = older.parameters.copyState();
        // The name and the user and modified flags are written straight onto the state tree's
        // root, as the older chunk held them.
        state.setProperty (HostStateFormat::presetNameAttribute, longerName, nullptr);
        state.setProperty (HostStateFormat::presetIsUserAttribute, true, nullptr);
        state.setProperty (HostStateFormat::presetModifiedAttribute, false, nullptr);
        juce::MemoryBlock chunk;
        // Packs the tree with the framework's standard XML-to-binary format.
        juce::AudioProcessor::copyXmlToBinary (*state.createXml(), chunk);

        VellicorAudioProcessor restored;
        restore (restored, chunk);

        auto expected = ProcessorSnapshot::of (older);
        // Only the name is cut, to its first 255 characters; the display name matches it because
        // the restored preset is not marked modified.
        expected.presetName = expected.displayName = longerName.substring (0, limit);
        EXPECT_EQ (ProcessorSnapshot::of (restored), expected);
        EXPECT_EQ (restored.parameters.state.getProperty (HostStateFormat::presetNameAttribute).toString(),
                   expected.presetName);

        EXPECT_EQ (WhatAUserDoesNext::stepsThatDoNotReadBack (restored), "");
    }
}

TEST (PresetNames, AreCutToTheLimitWhereverTheyAreStoredAsCurrent)
{
    ScopedConfigFolder config;
    VellicorAudioProcessor processor;
    // The limit in emoji followed by four plain characters, so cutting the name must drop exactly
    // the "tail".
    const auto longer = repeated (0x1f3b8, limit) + "tail";

    processor.setCurrentPresetInfo (longer, true, true);

    EXPECT_EQ (processor.getCurrentPresetName(), longer.substring (0, limit));
    // The preset was set as modified, so the display name adds " *" after the cut name.
    EXPECT_EQ (processor.getCurrentPresetDisplayName(), longer.substring (0, limit) + " *");
    EXPECT_TRUE (processor.isCurrentPresetUser());
}
