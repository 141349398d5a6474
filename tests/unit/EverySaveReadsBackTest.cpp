#include "processor/StoredDocumentLimits.h"
#include "tests/support/DocumentsAtTheLimits.h"
#include "tests/support/HostChunks.h"
#include "tests/support/ProcessorSnapshot.h"
#include "tests/support/ScopedConfigFolder.h"
#include "tests/support/WhatAUserDoesNext.h"

#include <gtest/gtest.h>

// Whatever the plug-in takes in, a host's chunk or a preset file, every save
// it can make afterwards reads back: the states and files below were each
// taken once while a save made after them was refused, or stand at a limit
// on what the plug-in reads. Each is offered to a processor away from its
// defaults; it is taken or changes nothing, and then what a user does next
// (WhatAUserDoesNext) reads back either way.

using namespace DocumentsAtTheLimits;
using namespace HostChunks;

namespace
{
    enum class OfferedAs { chunk, presetFile };

    struct OfferedDocument
    {
        const char* description;
        OfferedAs as;
        juce::String text;
        bool taken;
    };

    juce::String repeated (const juce::String& text, int times)
    {
        return juce::String::repeatedString (text, times);
    }

    juce::String repeated (juce::juce_wchar character, int times)
    {
        return repeated (juce::String::charToString (character), times);
    }

    // The parameters with a value of the given text for one of them.
    juce::String parametersWithValue (const char* id, const juce::String& value)
    {
        return parameters (id) + "<PARAM id=\"" + id + "\" value=\"" + value + "\"/>";
    }

    // A root with the attributes given around the parameters, padded inside
    // the root with what the reader skips to the given size in bytes.
    juce::String paddedTo (int size, const juce::String& rootAttributes, const juce::String& children,
                           const juce::String& paddingOpen, const juce::String& paddingClose)
    {
        const auto bare = withRootAttributes (rootAttributes, children + paddingOpen + paddingClose);
        const auto padding = size - (int) bare.getNumBytesAsUTF8();
        return withRootAttributes (rootAttributes, children + paddingOpen + repeated (" ", juce::jmax (0, padding)) + paddingClose);
    }

    // Offers the document to a processor with unusual settings and checks
    // that it is taken or changes nothing, then that what a user does next
    // reads back.
    void offerAndGoOn (const OfferedDocument& document)
    {
        SCOPED_TRACE (document.description);
        ScopedConfigFolder config;
        VellicorAudioProcessor processor;
        giveUnusualSettings (processor);
        const auto before = ProcessorSnapshot::of (processor);

        bool taken = false;

        if (document.as == OfferedAs::chunk)
        {
            restore (processor, chunkOf (document.text));
            taken = ! (ProcessorSnapshot::of (processor) == before);
        }
        else
        {
            const auto file = config.presetsFolder().getChildFile ("Offered.xml");
            ASSERT_TRUE (file.replaceWithData (document.text.toRawUTF8(), document.text.getNumBytesAsUTF8()));
            taken = processor.loadUserPreset ("Offered");
        }

        EXPECT_EQ (taken, document.taken);

        if (! taken)
        {
            EXPECT_EQ (ProcessorSnapshot::of (processor), before);
        }

        EXPECT_EQ (WhatAUserDoesNext::stepsThatDoNotReadBack (processor), "");
    }
}

TEST (WhatThePluginTakesIn, WasOnceTakenWhileASaveAfterItWasRefusedAndNowIsTakenOnlyWhereItsSavesReadBack)
{
    const auto name = [] (const juce::String& value) { return " uiCurrentPresetName=\"" + value + "\""; };
    constexpr int megabyte = 1024 * 1024;

    const OfferedDocument documents[] {
        { "a value the framework keeps word for word, the chunk just under a megabyte", OfferedAs::chunk,
          withRootAttributes (name ("A"), parametersWithValue ("tight", "3." + repeated ("0", megabyte - 1200))), false },
        { "a parameter given twice, the first longer than any value the framework writes", OfferedAs::chunk,
          withRootAttributes (name ("A"), "<PARAM id=\"mix\" value=\"0.5" + repeated ("0", 300) + "\"/>" + parametersWithValue ("mix", "1")), true },
        { "a preset file near a megabyte, its root carrying a long name", OfferedAs::presetFile,
          withRootAttributes (name ("Long" + repeated ("g", megabyte - 1500)), parameters()), true },
        { "a preset file whose root name is 2,400 raw e acute", OfferedAs::presetFile,
          withRootAttributes (name (repeated (0xe9, 2400)), parameters()), true },
        { "a user flag of 1 and 2,000 raw emoji", OfferedAs::chunk,
          withRootAttributes (name ("A") + " uiCurrentPresetIsUser=\"1" + repeated (0x1f3b8, 2000) + "\"", parameters()), false },
        { "a modified mark of 0 and 2,500 raw e acute", OfferedAs::chunk,
          withRootAttributes (name ("A") + " uiCurrentPresetModified=\"0" + repeated (0xe9, 2500) + "\"", parameters()), false },
        { "3,500 entities in one value, padded to 119 kB with blanks the save drops", OfferedAs::chunk,
          paddedTo (119 * 1024, name ("A") + " note=\"" + repeated ("&amp;", 3500) + "\"", parameters(), "", ""), false },
        { "2,000 entities in a value after the name", OfferedAs::chunk,
          withRootAttributes (name ("A") + " note=\"" + repeated ("&amp;", 2000) + "\"", parameters()), false },
        { "1,000 entities in a value after the name", OfferedAs::chunk,
          withRootAttributes (name ("A") + " note=\"" + repeated ("&amp;", 1000) + "\"", parameters()), true },
        { "the largest chunk the reader took under the name A, a value of 1,047,799 bytes", OfferedAs::chunk,
          withRootAttributes (name ("A") + " note=\"" + repeated ("x", 1047799) + "\"", parameters()), false },
    };

    for (const auto& document : documents)
        offerAndGoOn (document);
}

TEST (WhatThePluginTakesIn, AtEachLimitIsTakenOnlyWhereItsSavesReadBack)
{
    const juce::String named = " uiCurrentPresetName=\"A\"";
    const juce::String withThePresets = named + " uiCurrentPresetIsUser=\"1\" uiCurrentPresetModified=\"0\"";
    constexpr int megabyte = 1024 * 1024;
    const auto parameterAttributes = 2 * (int) ParameterIds::inHostOrder.size();

    const auto note = [&] (const juce::String& value) { return withRootAttributes (named + " note=\"" + value + "\"", parameters()); };

    // Beside the preset's three and the parameters, up to the limit on
    // attributes: so many of the given length.
    const auto attributesOf = [&] (int count, int length)
    {
        juce::String attributes = withThePresets;

        for (int i = 0; i < count; ++i)
            attributes << " a" << i << "=\"" << repeated ("x", length) << "\"";

        return withRootAttributes (attributes, parameters());
    };

    const auto filling = StoredDocumentLimits::maximumAttributes - 3 - parameterAttributes;

    // A root whose tag name is long: the indented preset file starts every
    // attribute that wraps under the first, past the name.
    const auto longTagWith = [&] (int attributes)
    {
        const auto tag = repeated ("T", 2000);
        juce::String text = "<" + tag + named;

        for (int i = 0; i < attributes; ++i)
            text << " a" << i << "=\"1\"";

        return text + ">" + parameters() + "</" + tag + ">";
    };

    // Every character of a value may be written as the longest reference,
    // each copied with all before it: the longest value taken.
    constexpr int longestValue = 1693;

    const OfferedDocument documents[] {
        { "a chunk of a megabyte, its bulk a comment", OfferedAs::chunk,
          paddedTo (megabyte, named, parameters(), "<!--", "-->"), true },
        { "a chunk a byte over a megabyte", OfferedAs::chunk,
          paddedTo (megabyte + 1, named, parameters(), "<!--", "-->"), false },
        { "a preset file of a megabyte, its bulk blanks", OfferedAs::presetFile,
          paddedTo (megabyte, named, parameters(), "", ""), true },
        { "a preset file a byte over a megabyte", OfferedAs::presetFile,
          paddedTo (megabyte + 1, named, parameters(), "", ""), false },
        { "the longest value of the longest references", OfferedAs::chunk, note (repeated (0x10fffd, longestValue)), true },
        { "one reference more", OfferedAs::chunk, note (repeated (0x10fffd, longestValue + 1)), false },
        { "the longest value of plain letters", OfferedAs::chunk, note (repeated ("x", longestValue)), true },
        { "one letter more", OfferedAs::chunk, note (repeated ("x", longestValue + 1)), false },
        { "a value the reader copies almost as much as it allows", OfferedAs::chunk,
          note (repeated ("x", 64 * 1024) + repeated ("&amp;", 250)), false },
        { "every attribute taken, each 53 characters long", OfferedAs::chunk, attributesOf (filling, 53), true },
        { "every attribute taken, each 54 characters long", OfferedAs::chunk, attributesOf (filling, 54), false },
        { "every attribute taken", OfferedAs::chunk, attributesOf (filling, 1), true },
        { "one attribute more", OfferedAs::chunk, attributesOf (filling + 1, 1), false },
        { "every element taken", OfferedAs::chunk,
          withRootAttributes (named, parameters() + repeated ("<x/>", StoredDocumentLimits::maximumElements - 12)), true },
        { "one element more", OfferedAs::presetFile,
          withRootAttributes (named, parameters() + repeated ("<x/>", StoredDocumentLimits::maximumElements - 11)), false },
        { "a tag of 2,000 characters with 445 attributes, each wrapped in the preset file", OfferedAs::presetFile,
          longTagWith (445), true },
        { "one attribute more", OfferedAs::presetFile, longTagWith (446), false },
    };

    for (const auto& document : documents)
        offerAndGoOn (document);
}
