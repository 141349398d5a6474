#pragma once

#include <juce_core/juce_core.h>
#include <juce_data_structures/juce_data_structures.h>

#include <memory>

// Parses the text of a whole XML document as a host chunk or a preset file
// stores one, refusing what the framework's parser would take badly:
//
// - Text not in the shortest UTF-8 form. The framework lets an overlong
//   sequence (C1 81 for "A") through and keeps its bytes, but writes text
//   back by its characters, one byte short for each such sequence: a name
//   holding one would lose a character at every save. The plug-in writes
//   only the shortest form.
// - A document cut short. The parser accepts text that ends inside the root
//   element's start tag or inside a closing tag as if it were complete, so a
//   truncated state would load as an empty one. A complete document ends
//   with '>' (after trailing whitespace); text that does not is refused.
// - Deep nesting. The parser, the tree conversion and the element's
//   destructor all recurse once per level; a few thousand levels overflow a
//   one-megabyte thread stack and take the host down with the plug-in. A
//   stored state holds a dozen elements, so text that could open more than
//   the limit on elements (StoredDocumentLimits) is refused before parsing,
//   and so is a tree of more.
// - A processing instruction other than the declaration at the start. The
//   parser loops for ever on one that text follows inside an element, which
//   would freeze the host.
// - A document type declaration. The parser expands the entities declared
//   in one by recursion without end, so an entity that names itself
//   overflows the stack.
// - Markup inside an entity ("&<a>...;"). The parser takes an entity it does
//   not know for its name and parses a name that starts with '<' as markup,
//   from a copy that none of these checks cover; a character reference cut
//   short at the copy's end makes it read past the copy. The plug-in never
//   writes an '&' followed by '<'.
// - An '&' with no ';' anywhere after it, and a comment that never ends.
//   The reader scans the rest of the text for the end of each, so a run of
//   them costs the square of the text's length: a quarter of a megabyte of
//   '&' held the host for twenty seconds.
// - Attribute values whose entities would cost more than a fixed multiple
//   of the text's length. The reader copies a value whole at each entity it
//   appends, so a long value made of entities costs its length squared.
// - Text that could hold more attributes than the limit on assignments. The
//   reader files every attribute name in a sorted array shared by the whole
//   plug-in, one insertion each, so a document of unique names costs the
//   square of their number.
// - An attribute named "base64:...". Turning the document into a value tree
//   decodes it into a block of the size its value claims: a few bytes can
//   ask for gigabytes, or a negative size that throws out of the host.
// - An attribute given twice on one element, which XML forbids but the
//   parser keeps. A value tree made from it keeps both: readers take the
//   first, while writing the tree out keeps the last, so every later save
//   would store values the plug-in never used.
// - More attributes in all than the limit on attributes. Writing a tree out
//   costs the square of one element's attribute count, so a restored chunk with
//   tens of thousands of them would stall every later save for seconds. A
//   stored state holds some two dozen.
std::unique_ptr<juce::XmlElement> parseStoredXmlDocument (const juce::String& text);

// The refusals above that look at the text alone, made before the reader
// sees it: false where the reader could take it badly.
bool isReadableStoredXmlText (const juce::String& text);

// Whether a tree keeps within the limits on elements and attributes, each of
// its attributes named once.
bool fitsStoredXmlLimits (const juce::ValueTree& tree);
