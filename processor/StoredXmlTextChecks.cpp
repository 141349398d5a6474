#include "processor/StoredXmlTextChecks.h"
#include "processor/StoredDocumentLimits.h"
#include "processor/StoredXmlMarkupFollower.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace
{
    // The text after the XML declaration at its start, if it has one; the
    // whole text otherwise. An unterminated declaration is the reader's to
    // refuse, and is left in place.
    juce::CharPointer_UTF8 afterLeadingDeclaration (const juce::String& text)
    {
        auto start = text.getCharPointer();
        auto rest = start.findEndOfWhitespace();

        if (rest.compareUpTo (juce::CharPointer_ASCII ("<?xml"), 5) != 0)
            return start;

        const auto end = rest.indexOf (juce::CharPointer_ASCII ("?>"));
        return end < 0 ? start : rest + (end + 2);
    }
}

namespace StoredXmlTextChecks
{
    bool mayOpenMoreElementsThan (const juce::String& text, int limit)
    {
        int opened = 0;

        for (auto p = afterLeadingDeclaration (text); ! p.isEmpty(); ++p)
            if (*p == '<' && p[1] != '/' && ++opened > limit)
                return true;

        return false;
    }

    bool mayHoldMoreAttributesThan (const juce::String& text, int limit)
    {
        int assigned = 0;

        for (auto p = afterLeadingDeclaration (text); ! p.isEmpty(); ++p)
        {
            if (*p != '=')
                continue;

            // The reader's own whitespace test, so that both agree on every
            // character.
            const auto next = *(p + 1).findEndOfWhitespace();

            if ((next == '"' || next == '\'' || next == '<') && ++assigned > limit)
                return true;
        }

        return false;
    }

    // The parser skips a processing instruction ("<?...?>") between elements,
    // but one that text follows inside an element sends it round the same
    // characters for ever. Stored state holds none but the XML declaration
    // at its start, so any other is refused.
    bool holdsAProcessingInstruction (const juce::String& text)
    {
        auto rest = text.trimStart();

        if (rest.startsWith ("<?xml"))
        {
            const auto declarationEnd = rest.indexOf ("?>");

            // An unterminated declaration is the parser's to refuse.
            if (declarationEnd < 0)
                return false;

            rest = rest.substring (declarationEnd + 2);
        }

        return rest.contains ("<?");
    }

    // With document types refused, every entity but the five predefined and
    // the character references is one the parser does not know, and it
    // stands for its own name. In text, a name that starts with '<' is
    // parsed again as markup, from a copy of just that name. None of the
    // checks made here hold for the copy: it need not end with '>', so a
    // character reference cut short at its end ("&<a>&#x;") sends the parser
    // one character past it. The name starts with '<' only where '<' follows
    // the '&' at once, which well-formed XML allows inside a comment or a
    // CDATA section alone; the plug-in writes neither, and escapes every '&'
    // and '<' it writes elsewhere.
    bool holdsMarkupInsideAnEntity (const juce::String& text)
    {
        return text.contains ("&<");
    }

    // The reader looks for an entity's ';' through the rest of the text and,
    // finding none, steps past the '&' alone, so each '&' without a ';' after
    // it costs a scan to the end. Every '&' the plug-in writes starts an
    // entity that ends in ';'.
    bool holdsAnEntityWithoutEnd (const juce::String& text)
    {
        return text.lastIndexOfChar ('&') > text.lastIndexOfChar (';');
    }

    // Where an element's attributes are expected, the reader looks for the
    // end of a comment through the rest of the text, and on finding none
    // goes on reading attributes just past its "<!--": each such comment
    // costs a scan to the end. If the last comment ends, every one does.
    bool holdsAnUnterminatedComment (const juce::String& text)
    {
        const auto lastOpened = text.lastIndexOf ("<!--");
        return lastOpened >= 0 && text.lastIndexOf ("-->") < lastOpened + 4;
    }

    bool attributeValuesMayCostMoreThanTheirLength (const juce::String& text)
    {
        const auto allowed = StoredDocumentLimits::valueCopyingAllowance (static_cast<std::int64_t> (text.getNumBytesAsUTF8()));
        const auto charged = valueCopyingFollowingTheMarkup (text);

        return (charged ? *charged : valueCopyingBackToTheEarliestQuote (text)) > allowed;
    }

    std::optional<std::int64_t> valueCopyingFollowingTheMarkup (const juce::String& text)
    {
        return StoredXmlMarkupFollower (text.toRawUTF8(), text.getNumBytesAsUTF8()).chargeEveryValue();
    }

    // Where a value starts is not known without parsing, so each '&' is
    // charged the distance back to the earliest quote that can have opened
    // the value it may be in. That quote is of the value's own kind, and no
    // quote of that kind can stand between them unless an entity swallowed
    // it: the reader takes everything from an '&' up to the next ';' as the
    // entity, at most. So the value opened at the last quote of that kind
    // outside every such stretch, or later; with no such quote, at the first
    // quote of that kind, or later. Counted in bytes, as the reader copies.
    std::int64_t valueCopyingBackToTheEarliestQuote (const juce::String& text)
    {
        const auto start = text.getCharPointer();

        // Indexed by quote kind: '"' and '\''.
        std::int64_t firstQuote[2] { -1, -1 };
        std::int64_t lastQuoteOutsideEntities[2] { -1, -1 };
        bool insideEntity = false;
        std::int64_t copied = 0;

        for (auto p = start; ! p.isEmpty(); ++p)
        {
            const auto c = *p;
            const auto offset = static_cast<std::int64_t> (p.getAddress() - start.getAddress());

            if (c == '"' || c == '\'')
            {
                const auto kind = c == '"' ? 0 : 1;

                if (firstQuote[kind] < 0)
                    firstQuote[kind] = offset;

                if (! insideEntity)
                    lastQuoteOutsideEntities[kind] = offset;
            }
            else if (c == ';')
            {
                insideEntity = false;
            }
            else if (c == '&')
            {
                insideEntity = true;
                auto earliestOpening = offset;

                for (int kind = 0; kind < 2; ++kind)
                    if (firstQuote[kind] >= 0)
                        earliestOpening = std::min (earliestOpening, lastQuoteOutsideEntities[kind] >= 0
                                                                         ? lastQuoteOutsideEntities[kind]
                                                                         : firstQuote[kind]);

                copied += offset - earliestOpening;
            }
        }

        return copied;
    }
}
