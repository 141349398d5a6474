/*
 * Checks how the processor's state goes out to the host and comes back. It pins down the exact
 * bytes of a saved chunk and round-trips all eleven parameters along with the current preset's
 * name and flags. It also covers the fallbacks for missing preset attributes, and requires that
 * any chunk that cannot be read leaves the processor exactly as it was. Each test gets its own
 * processor and config folder from the fixture. save, restore, chunkOf and xmlTextOf build and
 * read chunks. ProcessorSnapshot captures a whole processor state so that two states can be
 * compared with ==.
 */
#include "processor/HostStateFormat.h"
#include "tests/support/DocumentsAtTheLimits.h"
#include "tests/support/HostChunks.h"
#include "tests/support/MarkupInsideAnEntity.h"
#include "tests/support/ParameterChangeProbe.h"
#include "tests/support/ProcessorSnapshot.h"
#include "tests/support/ScopedConfigFolder.h"

#include <gtest/gtest.h>

namespace
{
    using namespace HostChunks;

    // Fixture giving each test a fresh processor. config is declared before processor, so it is
    // constructed first and destroyed last, and the processor's whole life falls inside the scoped
    // config folder.
    struct HostState : ::testing::Test
    {
        ScopedConfigFolder config;
        VellicorAudioProcessor processor;

        // Root body holding all eleven parameters at values unlike the saved defaults (power 0,
        // mode 0, tone controls -1 to -5, width 10, room 20, mix 30, output -6), so a test can
        // tell whether the restore took each one.
        static juce::String allParams()
        {
            return "<PARAM id=\"power\" value=\"0\"/><PARAM id=\"mode\" value=\"0\"/>"
                   "<PARAM id=\"tight\" value=\"-1\"/><PARAM id=\"body\" value=\"-2\"/>"
                   "<PARAM id=\"bite\" value=\"-3\"/><PARAM id=\"fizz\" value=\"-4\"/>"
                   "<PARAM id=\"air\" value=\"-5\"/><PARAM id=\"width\" value=\"10\"/>"
                   "<PARAM id=\"room\" value=\"20\"/><PARAM id=\"mix\" value=\"30\"/>"
                   "<PARAM id=\"output\" value=\"-6\"/>";
        }
    };
}

// Layout of a chunk: a 4-byte magic, a little-endian 32-bit length, the XML text, then one zero
// byte. The length counts the text alone, so a chunk of N bytes carries N - 9 (4 magic + 4 length
// + 1 trailing zero). The expected text has the declaration followed by a space instead of a
// newline, and the root carries the three preset attributes with the fallback name. The parameters
// are sorted by id, each written with one decimal place.
TEST_F (HostState, TheChunkIsMagicLengthSingleLineXmlAndAZeroByte)
{
    const auto chunk = save (processor);
    const auto* bytes = static_cast<const unsigned char*> (chunk.getData());

    // More than 9 bytes guarantees at least one byte of text, and keeps the reads at offset 4 and
    // at size - 1 inside the block.
    ASSERT_GT (chunk.getSize(), 9u);
    EXPECT_EQ (juce::String::fromUTF8 (static_cast<const char*> (chunk.getData()), 4), "VC2!");
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes + 4), chunk.getSize() - 9);
    EXPECT_EQ (bytes[chunk.getSize() - 1], 0);

    const auto text = xmlTextOf (chunk);
    EXPECT_EQ (text,
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?> "
               "<PARAMETERS uiCurrentPresetName=\"Presets\" uiCurrentPresetIsUser=\"0\" uiCurrentPresetModified=\"0\">"
               "<PARAM id=\"air\" value=\"1.5\"/><PARAM id=\"bite\" value=\"4.0\"/><PARAM id=\"body\" value=\"2.5\"/>"
               "<PARAM id=\"fizz\" value=\"4.5\"/><PARAM id=\"mix\" value=\"70.0\"/><PARAM id=\"mode\" value=\"1.0\"/>"
               "<PARAM id=\"output\" value=\"0.0\"/><PARAM id=\"power\" value=\"1.0\"/><PARAM id=\"room\" value=\"25.0\"/>"
               "<PARAM id=\"tight\" value=\"3.0\"/><PARAM id=\"width\" value=\"120.0\"/></PARAMETERS>");
    EXPECT_FALSE (text.containsChar ('\n'));
    EXPECT_FALSE (text.containsChar ('\0'));
}

// The preset attributes go into the saved text only; the processor's live parameter tree must not
// gain them as a side effect of saving.
TEST_F (HostState, SavingDoesNotAddThePresetAttributesToTheLiveTree)
{
    save (processor);
    EXPECT_FALSE (processor.parameters.state.hasProperty ("uiCurrentPresetName"));
}

// All four combinations of the user and modified flags go through a save and a restore into a new
// processor. The name mixes a multi-byte UTF-8 dash with a quote and the XML specials < & >, so
// the round trip also covers escaping and non-ASCII text.
TEST_F (HostState, ASaveRestoresAllElevenValuesAndTheCurrentPreset)
{
    const std::pair<const char*, std::pair<bool, bool>> presetStates[] {
        { "user preset, modified",       { true, true } },
        { "user preset, unmodified",     { true, false } },
        { "factory preset, modified",    { false, true } },
        { "factory preset, unmodified",  { false, false } },
    };

    for (const auto& [name, flags] : presetStates)
    {
        SCOPED_TRACE (name);
        // Unusual settings before each save keep the comparison from passing merely on the
        // defaults a new processor would have anyway.
        giveUnusualSettings (processor);
        processor.setCurrentPresetInfo (juce::String (juce::CharPointer_UTF8 ("Crunch \xe2\x80\x94 \"live\" <&>")),
                                        flags.first, flags.second);
        const auto saved = ProcessorSnapshot::of (processor);

        VellicorAudioProcessor fresh;
        restore (fresh, save (processor));

        EXPECT_EQ (ProcessorSnapshot::of (fresh), saved);
    }
}

// The chunk is saved straight after setParameterValue, with no block processed in between, so the
// new value must already be in the saved tree. The change must also mark the current preset as
// modified.
TEST_F (HostState, ASaveRightAfterAChangeHoldsTheNewValue)
{
    processor.setParameterValue (ParameterIds::width, 42.0f);

    const auto xml = juce::AudioProcessor::getXmlFromBinary (save (processor).getData(), (int) save (processor).getSize());
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getChildByAttribute ("id", "width")->getDoubleAttribute ("value"), 42.0);
    EXPECT_EQ (xml->getIntAttribute ("uiCurrentPresetModified"), 1);
}

// Preset attributes that are absent, empty or given as words. An empty name falls back to Presets
// even when the user flag is set. A modified flag shows as the name followed by " *". The word
// true counts as a set flag. The parameters load in every case, as three of them confirm.
TEST_F (HostState, MissingOrEmptyPresetAttributesFallBackToPresetsUnmodified)
{
    struct Case { const char* name; juce::String rootAttributes; juce::String display; bool isUser; };
    const Case cases[] {
        { "none",                     "",                                                          "Presets",   false },
        { "empty name",               " uiCurrentPresetName=\"\" uiCurrentPresetIsUser=\"1\"",     "Presets",   true },
        { "modified kept",            " uiCurrentPresetName=\"Kept\" uiCurrentPresetModified=\"1\"", "Kept *",  false },
        { "words for flags",          " uiCurrentPresetName=\"W\" uiCurrentPresetIsUser=\"true\"", "W",         true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        giveUnusualSettings (processor);

        restore (processor, chunkOf ("<PARAMETERS" + c.rootAttributes + ">" + allParams() + "</PARAMETERS>"));

        EXPECT_EQ (processor.getCurrentPresetDisplayName(), c.display);
        EXPECT_EQ (processor.isCurrentPresetUser(), c.isUser);
        EXPECT_FLOAT_EQ (processor.getParameterValue (ParameterIds::power), 0.0f);
        EXPECT_FLOAT_EQ (processor.getParameterValue (ParameterIds::tight), -1.0f);
        EXPECT_FLOAT_EQ (processor.getParameterValue (ParameterIds::output), -6.0f);
    }
}

// A root tag other than PARAMETERS is still read, and later saves write that same tag with the
// preset attributes added to it.
TEST_F (HostState, AForeignRootIsInstalledAndKeptInLaterSaves)
{
    restore (processor, chunkOf ("<OTHERTAG>" + allParams() + "</OTHERTAG>"));

    EXPECT_FLOAT_EQ (processor.getParameterValue (ParameterIds::room), 20.0f);
    EXPECT_TRUE (xmlTextOf (save (processor)).contains ("<OTHERTAG uiCurrentPresetName=\"Presets\""));
}

// The attribute order of a restored root, including an unknown attribute, carries through
// unchanged into the next save's text.
TEST_F (HostState, ARestoredRootKeepsItsAttributeOrderInLaterSaves)
{
    restore (processor, chunkOf ("<PARAMETERS extra=\"x\" uiCurrentPresetModified=\"0\" uiCurrentPresetName=\"Back\""
                                 " uiCurrentPresetIsUser=\"1\">" + allParams() + "</PARAMETERS>"));

    EXPECT_TRUE (xmlTextOf (save (processor)).contains (
        "<PARAMETERS extra=\"x\" uiCurrentPresetModified=\"0\" uiCurrentPresetName=\"Back\" uiCurrentPresetIsUser=\"1\">"));
}

// Values that are NaN, infinite, beyond float range, words or empty are skipped one parameter at a
// time, and so is an element whose tag is not PARAM. The one good value, room 77, still loads. The
// root has no preset attributes, so the preset falls back to Presets and is not a user preset.
TEST_F (HostState, AValueThatIsNotAFiniteNumberKeepsTheParametersCurrentValue)
{
    giveUnusualSettings (processor);
    const auto before = ProcessorSnapshot::of (processor);

    restore (processor, chunkOf ("<PARAMETERS>"
                                 "<PARAM id=\"tight\" value=\"nan\"/><PARAM id=\"body\" value=\"inf\"/>"
                                 "<PARAM id=\"bite\" value=\"-inf\"/><PARAM id=\"fizz\" value=\"1e999\"/>"
                                 "<PARAM id=\"air\" value=\"much\"/><PARAM id=\"width\" value=\"\"/>"
                                 "<PARAM id=\"room\" value=\"77\"/>"
                                 "<OTHER id=\"mix\" value=\"NaN\"/>"
                                 "</PARAMETERS>"));

    auto expected = before;
    // Slot 8 is room's place in the snapshot's values, the only value the document changes.
    expected.values[8] = 77.0f;
    expected.presetName = expected.displayName = "Presets";
    expected.presetIsUser = false;
    EXPECT_EQ (ProcessorSnapshot::of (processor), expected);

    // Besides the plain values, each parameter's normalised value must be finite, so that no
    // refused number reached the parameter objects.
    for (auto* id : ParameterIds::inHostOrder)
        EXPECT_TRUE (std::isfinite (processor.parameters.getParameter (id)->getValue())) << id;
}

// Every chunk here must be refused as a whole: after each setStateInformation the snapshot must
// equal the one taken before, so no chunk is ever partly applied. The cases cover broken headers,
// text that is not XML or is malformed, UTF-8 that is cut short or overlong, self-referring and
// markup-bearing entities, and documents beyond the size, depth, attribute and element limits.
TEST_F (HostState, AChunkThatCannotBeReadChangesNothing)
{
    processor.loadFactoryPreset ("Modern Chugs");
    processor.setParameterValue (ParameterIds::output, 2.0f);
    const auto before = ProcessorSnapshot::of (processor);
    const auto good = save (processor);

    // Puts an arbitrary magic and length field in front of any text, for headers that disagree
    // with their data. writeInt writes little-endian, matching the saved header.
    const auto withHeader = [] (juce::uint32 magic, juce::uint32 length, const juce::String& text)
    {
        juce::MemoryOutputStream out;
        out.writeInt ((int) magic);
        out.writeInt ((int) length);
        out.write (text.toRawUTF8(), text.getNumBytesAsUTF8());
        return out.getMemoryBlock();
    };

    // The first n bytes of the good chunk, used for the header-only case and for the truncation
    // loop below.
    const auto prefix = [&good] (size_t n) { return juce::MemoryBlock (good.getData(), n); };

    // Only the first magic byte differs; everything after it is still the good chunk.
    juce::MemoryBlock wrongMagic (good);
    wrongMagic[0] = 'X';

    // A fixed seed gives the same 600 random bytes on every run.
    juce::MemoryBlock random (600);
    juce::Random generator (2024);
    for (size_t i = 0; i < random.getSize(); ++i)
        random[i] = static_cast<char> (generator.nextInt (256));

    const auto nested = [] (int levels)
    {
        return juce::String::repeatedString ("<a>", levels) + juce::String::repeatedString ("</a>", levels);
    };

    // Random bytes behind the good chunk's real 8-byte header. The magic passes and the length
    // field holds the good text's length, so only the content itself can cause the refusal.
    juce::MemoryBlock randomAfterHeader (random);
    randomAfterHeader.copyFrom (good.getData(), 0, 8);

    // The text ends in a character cut short: its first byte announces three
    // more, and only '>' and the end follow. Parsed as it stands, the text is
    // read past its end.
    auto cutCharacter = chunkOf ("<PARAMETERS><PARAM id=\"mix\" value=\"1\"/>x>");
    cutCharacter[cutCharacter.getSize() - 3] = static_cast<char> (0xf6);

    // A name holding an overlong sequence, C1 81 for "A". The framework
    // reads the bytes as they are but writes the text back by its
    // characters, one byte short, so the name would lose its last character
    // at every save.
    auto overlongCharacter = chunkOf ("<PARAMETERS uiCurrentPresetName=\"Rock @@\"><PARAM id=\"mix\" value=\"1\"/></PARAMETERS>");
    // The search runs on the text after the 8-byte header, so 8 is added back to get the
    // placeholder's offset within the whole block.
    const auto at = juce::String (static_cast<const char*> (overlongCharacter.getData()) + 8).indexOf ("@@") + 8;
    overlongCharacter[(size_t) at] = static_cast<char> (0xc1);
    overlongCharacter[(size_t) at + 1] = static_cast<char> (0x81);

    // 5000 extra root attributes, well past what a stored state may hold.
    juce::String manyAttributes;
    for (int i = 0; i < 5000; ++i)
        manyAttributes << " a" << i << "=\"1\"";

    const std::pair<const char*, juce::MemoryBlock> cases[] {
        { "empty",                 juce::MemoryBlock() },
        { "header only",           prefix (8) },
        { "wrong magic",           wrongMagic },
        { "length zero",           withHeader (0x21324356, 0, "<PARAMETERS/>") },
        { "length with top bit",   withHeader (0x21324356, 0x80000010, "<PARAMETERS/>") },
        { "length beyond the data, text cut", withHeader (0x21324356, 5000, "<PARAMETERS><PARAM id=\"mix\" value=\"1\"/>") },
        { "not xml",               chunkOf ("this is not a state") },
        { "declaration only",      chunkOf ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") },
        { "random bytes",          random },
        { "random after a header", randomAfterHeader },
        { "text ending in a cut character", cutCharacter },
        { "text holding an overlong character", overlongCharacter },
        { "a processing instruction inside the root", chunkOf ("<PARAMETERS><?x?>text</PARAMETERS>") },
        { "an entity that names itself", chunkOf ("<!DOCTYPE PARAMETERS [<!ENTITY e \"x&e;\">]><PARAMETERS note=\"&e;\"/>") },
        { "markup inside an entity", chunkOf ("<PARAMETERS><PARAM id=\"mix\" value=\"1\"/>&<PARAM id=\"output\" value=\"5\"/>;</PARAMETERS>") },
        { "markup inside an entity, minimised", MarkupInsideAnEntity::bytesOf (MarkupInsideAnEntity::stateChunkMinimised) },
        { "markup inside an entity, as found", MarkupInsideAnEntity::bytesOf (MarkupInsideAnEntity::stateChunkAsFound) },
        { "an attribute given twice", chunkOf ("<PARAMETERS><PARAM id=\"mix\" value=\"1\" value=\"2\"/></PARAMETERS>") },
        { "nested deeper than any stack", chunkOf ("<PARAMETERS>" + nested (200000) + "</PARAMETERS>") },
        { "more attributes than a state has", chunkOf ("<PARAMETERS" + manyAttributes + "><PARAM id=\"mix\" value=\"1\"/></PARAMETERS>") },
        { "more elements than a state has", chunkOf ("<PARAMETERS>" + juce::String::repeatedString ("<PARAM id=\"mix\" value=\"1\"/>", 1000) + "</PARAMETERS>") },
        // The reader gives up at an '&' with no ';' after it: where it ends a
        // value, the root is kept as read so far; after the root, it is not
        // read at all.
        { "an '&' with no ';' after it, in text", chunkOf ("<PARAMETERS><PARAM id=\"mix\" value=\"1\"/></PARAMETERS> Rock & Roll >") },
        { "an '&' with no ';' after it, in a value", chunkOf ("<PARAMETERS uiCurrentPresetName=\"Rock &\"><PARAM id=\"mix\" value=\"1\"/></PARAMETERS>") },
        { "a comment that never ends", chunkOf ("<PARAMETERS><PARAM id=\"mix\" value=\"1\"/></PARAMETERS><!-- >") },
        { "a value of entities costing its length squared",
          chunkOf ("<PARAMETERS note=\"" + juce::String::repeatedString ("&amp;", 5000) + "\"><PARAM id=\"mix\" value=\"1\"/></PARAMETERS>") },
        { "a binary attribute claiming a negative size", chunkOf ("<PARAMETERS base64:note=\"-1.\"><PARAM id=\"mix\" value=\"1\"/></PARAMETERS>") },
        { "text past the size limit",
          chunkOf ("<PARAMETERS><PARAM id=\"mix\" value=\"1\"/><!--" + juce::String::repeatedString ("x", 1024 * 1024) + "--></PARAMETERS>") },
        { "every element taken, a parameter missing", chunkOf (DocumentsAtTheLimits::fullOfElements (DocumentsAtTheLimits::parameters ("mix"))) },
        { "every attribute taken, the preset's three missing", chunkOf (DocumentsAtTheLimits::fullOfAttributes()) },
    };

    for (const auto& [name, chunk] : cases)
    {
        SCOPED_TRACE (name);
        processor.setStateInformation (chunk.getData(), (int) chunk.getSize());
        EXPECT_EQ (ProcessorSnapshot::of (processor), before);
    }

    // Every cut that ends inside the text leaves the XML unfinished.
    for (size_t size = 0; size < good.getSize() - 1; ++size)
    {
        SCOPED_TRACE ("truncated to " + juce::String ((int) size) + " bytes");
        processor.setStateInformation (good.getData(), (int) size);
        ASSERT_EQ (ProcessorSnapshot::of (processor), before);
    }

    // A null pointer with a nonzero size must also be refused and change nothing.
    processor.setStateInformation (nullptr, 100);
    EXPECT_EQ (ProcessorSnapshot::of (processor), before);
}

// Documents right at the reader's limits, or full of entity and character references, must load.
// Saving what loaded must restore to the same state and save back to identical bytes, so a state
// that loads once keeps loading.
TEST_F (HostState, WhatARestoreTakesItsSaveRestoresAsItWas)
{
    using namespace DocumentsAtTheLimits;

    juce::String attributesWithThePresets = " uiCurrentPresetName=\"Full\" uiCurrentPresetIsUser=\"1\" uiCurrentPresetModified=\"0\"";

    // Pads the root with dummy attributes up to the maximum, counting the three preset attributes
    // and two per parameter (id and value), so the document holds exactly the permitted number of
    // attributes.
    for (int i = 0; i < StoredDocumentLimits::maximumAttributes - 3 - 2 * (int) ParameterIds::inHostOrder.size(); ++i)
        attributesWithThePresets << " a" << i << "=\"1\"";

    const std::pair<const char*, juce::String> cases[] {
        { "every element taken, with no declaration", fullOfElements (parameters()) },
        { "every attribute taken, the preset's three among them", withRootAttributes (attributesWithThePresets, parameters()) },
        { "entities that still load",
          withRootAttributes (" uiCurrentPresetName=\"&lt;R&amp;B&gt; &#233;&#x41;&quot;&apos;&unknown;\"", parameters() + "A&amp;B &#60;") },
        { "a long name, every character a reference",
          withRootAttributes (" uiCurrentPresetName=\"" + juce::String::repeatedString ("&#12354;", 1000) + "\"", parameters()) },
    };

    for (const auto& [name, text] : cases)
    {
        SCOPED_TRACE (name);
        VellicorAudioProcessor restored;
        const auto defaults = ProcessorSnapshot::of (restored);

        restore (restored, chunkOf (text));
        const auto taken = ProcessorSnapshot::of (restored);
        // Guards against an empty round trip: if the restore had been refused, the later
        // comparisons would pass on defaults alone.
        ASSERT_FALSE (taken == defaults) << "the state was not taken";

        const auto saved = save (restored);
        VellicorAudioProcessor reopened;
        restore (reopened, saved);

        EXPECT_EQ (ProcessorSnapshot::of (reopened), taken);
        // The bytes are compared as well, so a second save must reproduce the first exactly.
        EXPECT_EQ (save (reopened), saved);
    }
}

// The probe reads isSuspended at every parameter change the restore makes; the processor must
// never be suspended at those points. At least one change must occur, or the check would prove
// nothing.
TEST_F (HostState, ARestoreDoesNotSuspendProcessing)
{
    giveUnusualSettings (processor);
    const auto chunk = save (processor);
    VellicorAudioProcessor fresh;

    bool everSuspended = false;
    ParameterChangeProbe probe (fresh, [&] (const juce::String&) { everSuspended |= fresh.isSuspended(); });

    restore (fresh, chunk);

    EXPECT_GT (probe.changes, 0);
    EXPECT_FALSE (everSuspended);
}
