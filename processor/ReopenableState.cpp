#include "processor/ReopenableState.h"
#include "processor/HostStateFormat.h"
#include "processor/ParameterIds.h"
#include "processor/StoredXmlDocument.h"
#include "presets/PresetManager.h"

namespace
{
    const juce::Identifier idProperty ("id");
    const juce::Identifier valueProperty ("value");

    // The framework writes a parameter's value in at most 23 characters.
    const juce::String longestWrittenValue = juce::String::repeatedString ("9", 24);

    // Keeps what is written up to a limit and only counts the rest, so that
    // a tree whose indented form runs to gigabytes (a long tag name repeated
    // at every wrapped line of attributes) costs no more than its own size.
    class TextUpToALimit final : public juce::OutputStream
    {
    public:
        explicit TextUpToALimit (size_t limitInBytes) : limit (limitInBytes) {}

        bool write (const void* data, size_t numBytes) override
        {
            if (position + numBytes <= limit)
                kept.write (data, numBytes);

            position += numBytes;
            return position <= limit;
        }

        bool writeRepeatedByte (juce::uint8 byte, size_t numTimesToRepeat) override
        {
            if (position + numTimesToRepeat <= limit)
                kept.writeRepeatedByte (byte, numTimesToRepeat);

            position += numTimesToRepeat;
            return position <= limit;
        }

        juce::int64 getPosition() override { return static_cast<juce::int64> (position); }
        bool setPosition (juce::int64) override { return false; }
        void flush() override {}

        bool overflowed() const { return position > limit; }

        juce::String getText() const { return kept.toUTF8(); }

    private:
        const size_t limit;
        size_t position = 0;
        juce::MemoryOutputStream kept;
    };

    bool readsBack (const juce::ValueTree& tree, const juce::XmlElement::TextFormat& format, int maximumSize)
    {
        const auto xml = tree.createXml();

        if (xml == nullptr)
            return false;

        TextUpToALimit text (static_cast<size_t> (maximumSize));
        xml->writeTo (text, format);

        return ! text.overflowed() && isReadableStoredXmlText (text.getText());
    }
}

bool everySaveWouldReadBack (const juce::ValueTree& prepared, const juce::String& presetNameAsStored)
{
    // Each parameter's value is written to the first child carrying its id,
    // as long as its longest.
    auto longest = prepared.createCopy();

    for (auto* id : ParameterIds::inHostOrder)
        if (auto child = longest.getChildWithProperty (idProperty, id); child.isValid())
            child.setProperty (valueProperty, longestWrittenValue, nullptr);

    // The host's chunk adds the current preset to the root. A preset file
    // holds the tree as it is, but once the chunk is restored the tree has
    // those attributes too, so both are judged with them.
    longest.setProperty (HostStateFormat::presetNameAttribute, presetNameAsStored, nullptr);
    longest.setProperty (HostStateFormat::presetIsUserAttribute, true, nullptr);
    longest.setProperty (HostStateFormat::presetModifiedAttribute, true, nullptr);

    // The chunk on one line, the preset file indented.
    return fitsStoredXmlLimits (longest)
        && readsBack (longest, juce::XmlElement::TextFormat().singleLine(), HostStateFormat::maximumTextSize)
        && readsBack (longest, juce::XmlElement::TextFormat(), static_cast<int> (PresetManager::maximumPresetFileSize));
}
