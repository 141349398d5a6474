#include "processor/StoredXmlMarkupFollower.h"

#include <cstring>

namespace
{
    bool isWhitespace (char c)
    {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n';
    }

    bool isDigit (char c)
    {
        return c >= '0' && c <= '9';
    }

    bool isHexDigit (char c)
    {
        return isDigit (c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    }
}

bool StoredXmlMarkupFollower::isNameCharacter (juce::juce_wchar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
        || c == '_' || c == ':' || c == '.' || c == '-';
}

std::optional<std::int64_t> StoredXmlMarkupFollower::chargeEveryValue()
{
    skipWhitespace();

    if (startsWith ("<?xml"))
    {
        const auto declarationEnd = find ("?>", position + 2);

        if (declarationEnd == notFound)
            return std::nullopt;

        position = declarationEnd + 2;
        skipWhitespace();
    }

    int depth = 0;

    for (;;)
    {
        if (! (at (position) == '<' && isNameCharacter (at (position + 1))))
            return std::nullopt;

        ++position;
        skipName();

        const auto opened = readAttributes();

        if (! opened)
            return std::nullopt;

        if (*opened)
            ++depth;

        // Between elements: whitespace, then another element or a closing
        // tag. The reader takes a closing tag up to its '>' without
        // comparing its name.
        for (;;)
        {
            if (depth == 0)
                return copied;

            skipWhitespace();

            if (at (position) != '<')
                return std::nullopt;

            if (at (position + 1) != '/')
                break;

            const auto closingEnd = find (">", position);

            if (closingEnd == notFound)
                return std::nullopt;

            position = closingEnd + 1;
            --depth;
        }
    }
}

bool StoredXmlMarkupFollower::startsWith (const char* prefix) const
{
    const auto length = std::strlen (prefix);
    return size - position >= length && std::memcmp (text + position, prefix, length) == 0;
}

size_t StoredXmlMarkupFollower::find (const char* wanted, size_t from) const
{
    const auto length = std::strlen (wanted);

    for (auto i = from; i + length <= size; ++i)
        if (std::memcmp (text + i, wanted, length) == 0)
            return i;

    return notFound;
}

void StoredXmlMarkupFollower::skipWhitespace()
{
    while (isWhitespace (at (position)))
        ++position;
}

void StoredXmlMarkupFollower::skipName()
{
    while (isNameCharacter (at (position)))
        ++position;
}

// From just past an element's name to the end of its start tag: true where
// the element goes on to children, false where it closed itself ("/>"),
// nothing where the markup is not followed.
std::optional<bool> StoredXmlMarkupFollower::readAttributes()
{
    for (;;)
    {
        skipWhitespace();
        const auto c = at (position);

        if (c == '/' && at (position + 1) == '>')
        {
            position += 2;
            return false;
        }

        if (c == '>')
        {
            ++position;
            return true;
        }

        // The reader needs no whitespace after a value before the next
        // attribute's name, and neither does this.
        if (! isNameCharacter (c))
            return std::nullopt;

        skipName();
        skipWhitespace();

        if (at (position) != '=')
            return std::nullopt;

        ++position;
        skipWhitespace();

        if (! readValue())
            return std::nullopt;
    }
}

// From the opening quote to just past the closing one.
bool StoredXmlMarkupFollower::readValue()
{
    const auto quote = at (position);

    if (quote != '"' && quote != '\'')
        return false;

    const auto opening = position++;

    while (position < size)
    {
        const auto c = at (position);

        if (c == quote)
        {
            ++position;
            return true;
        }

        if (c == '&')
        {
            copied += static_cast<std::int64_t> (position - opening);

            if (! skipEntity())
                return false;
        }
        else
        {
            ++position;
        }
    }

    return false;
}

// The entities the reader reads exactly to their ';': the five predefined,
// written in lower case, and character references of at most 12 decimal or
// 8 hexadecimal digits.
bool StoredXmlMarkupFollower::skipEntity()
{
    ++position;

    for (const auto* name : { "amp;", "quot;", "apos;", "lt;", "gt;" })
    {
        if (startsWith (name))
        {
            position += std::strlen (name);
            return true;
        }
    }

    if (at (position) != '#')
        return false;

    ++position;
    const bool hexadecimal = at (position) == 'x' || at (position) == 'X';

    if (hexadecimal)
        ++position;

    const auto digitsStart = position;

    while (hexadecimal ? isHexDigit (at (position)) : isDigit (at (position)))
        ++position;

    const auto digits = position - digitsStart;

    if (digits == 0 || digits > (hexadecimal ? 8u : 12u) || at (position) != ';')
        return false;

    ++position;
    return true;
}
