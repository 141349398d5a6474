#include "processor/HostStateFormat.h"
#include "processor/StoredXmlTextChecks.h"
#include "tests/support/HostChunks.h"
#include "tests/support/ScopedConfigFolder.h"
#include "tests/support/WhatAUserDoesNext.h"

#include <gtest/gtest.h>

// Before the framework's reader sees a stored document, the copying it would
// do to build the attribute values is charged: value by value where the text
// holds elements, attributes and whitespace alone, as every save is, and back
// to the earliest quote anywhere else.

using namespace StoredXmlTextChecks;

TEST (ValueCopying, IsChargedBackToEachValuesOwnQuoteInTheMarkupEverySaveIs)
{
    const std::pair<const char*, std::int64_t> followed[] {
        { "<a v=\"&amp;\"/>", 1 },
        { "<a v=\"x&amp;\" w='&lt;'/>", 2 + 1 },
        // An apostrophe in one value, entities after it in another.
        { "<a v=\"'\" w=\"xx&quot;&gt;\"/>", 3 + 9 },
        { "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<a v=\"'\"\r\n   w=\"&#1114109;&#x41;\">\r\n  <b c=\"&apos;\"/>\r\n</a>\r\n", 1 + 11 + 1 },
        // No whitespace is needed between a value and the next name.
        { "<a v=\"&amp;\"w=\"&amp;\"></a >", 1 + 1 },
        // The reader stops at the end of the root, and so does the charge.
        { "<a/><b v=\"&amp;&amp;\"/>", 0 },
    };

    for (const auto& [text, charge] : followed)
    {
        SCOPED_TRACE (text);
        const auto charged = valueCopyingFollowingTheMarkup (text);
        ASSERT_TRUE (charged.has_value());
        EXPECT_EQ (*charged, charge);
        EXPECT_LE (*charged, valueCopyingBackToTheEarliestQuote (text));
    }
}

TEST (ValueCopying, IsChargedTheCautiousWayWhereverTheTextHoldsOtherMarkup)
{
    const char* others[] {
        "<a><!-- v=\"&amp;\" --></a>",
        "<a><![CDATA[&amp;]]></a>",
        "<a>text</a>",
        "<a><?pi?></a>",
        "<a v=\"&unknown;\"/>",
        "<a v=\"&AMP;\"/>",
        // A reference the reader reads past its value's closing quote.
        "<a v=\"&#x\" w=\"&amp;\"/>",
        "<a v=\"&#1234567890123;\"/>",
        "<a v=\"&#;\"/>",
        "<a \xc3\xa9=\"&amp;\"/>",
        "<\xc3\xa9 v=\"&amp;\"/>",
        "<a\x0bv=\"&amp;\"/>",
        "<a <!-- --> v=\"&amp;\"/>",
        "<a v=\"&amp;\"",
        "<a v>",
        "<a v=x>",
        "< a/>",
        "text<a/>",
        "<!--x--><a/>",
    };

    for (const auto* text : others)
    {
        SCOPED_TRACE (text);
        EXPECT_FALSE (valueCopyingFollowingTheMarkup (text).has_value());
    }
}

TEST (ValueCopying, OfASaveIsNotRaisedByAnApostropheInTheName)
{
    ScopedConfigFolder config;

    // The name first on the root, a value of a thousand entities after it.
    const auto savedUnder = [] (const juce::String& name)
    {
        VellicorAudioProcessor processor;
        auto& root = processor.parameters.state;
        root.setProperty (HostStateFormat::presetNameAttribute, {}, nullptr);
        root.setProperty ("note", juce::String::repeatedString ("&", 1000), nullptr);
        processor.setCurrentPresetInfo (name, true, false);
        return HostChunks::xmlTextOf (HostChunks::save (processor));
    };

    const auto withApostrophes = WhatAUserDoesNext::nameAtTheLimit();
    const auto withApostropheText = savedUnder (withApostrophes);
    const auto withLetterText = savedUnder (withApostrophes.replace ("'", "x"));

    const auto followedWithApostrophe = valueCopyingFollowingTheMarkup (withApostropheText);
    const auto followedWithLetter = valueCopyingFollowingTheMarkup (withLetterText);
    ASSERT_TRUE (followedWithApostrophe.has_value() && followedWithLetter.has_value());
    EXPECT_EQ (*followedWithApostrophe, *followedWithLetter);

    // Charged back to an apostrophe, each of the note's entities costs the
    // text between them too.
    const auto apart = (std::int64_t) (withApostropheText.indexOf ("note=") - withApostropheText.lastIndexOfChar ('\''));
    EXPECT_GE (valueCopyingBackToTheEarliestQuote (withApostropheText) - valueCopyingBackToTheEarliestQuote (withLetterText),
               1000 * apart);
}
