#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <optional>

// Follows the framework's XML reader through a document of elements,
// attributes and whitespace alone, as every document the plug-in writes is,
// and charges each '&' in an attribute value the distance back to that
// value's own opening quote. It takes only markup the reader reads one way
// whatever the locale: names of ASCII name characters, the whitespace
// " \t\r\n", values in either quote whose entities are one of the five
// predefined or a character reference ending in ';'. Anything else (text
// between elements, a comment, a CDATA section, another entity, a character
// outside ASCII where markup is expected) ends the following, and the caller
// charges the whole text the cautious way instead. The reader stops at the
// end of the root element, and so does the follower.
class StoredXmlMarkupFollower
{
public:
    StoredXmlMarkupFollower (const char* utf8, size_t numBytes) : text (utf8), size (numBytes) {}

    // The bytes charged; nothing where the text holds other markup.
    std::optional<std::int64_t> chargeEveryValue();

    // The ASCII characters the reader takes into a name: letters, digits and
    // "_:.-". Names of others are not followed.
    static bool isNameCharacter (juce::juce_wchar c);

private:
    static constexpr size_t notFound = static_cast<size_t> (-1);

    char at (size_t index) const { return index < size ? text[index] : '\0'; }
    bool startsWith (const char* prefix) const;
    size_t find (const char* wanted, size_t from) const;
    void skipWhitespace();
    void skipName();
    std::optional<bool> readAttributes();
    bool readValue();
    bool skipEntity();

    const char* text;
    size_t size;
    size_t position = 0;
    std::int64_t copied = 0;
};
