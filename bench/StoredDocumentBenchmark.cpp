#include "menubar/UserPreferences.h"
#include "presets/PresetManager.h"
#include "processor/HostStateFormat.h"
#include "processor/StoredDocumentLimits.h"
#include "processor/VellicorAudioProcessor.h"
#include "tests/support/ScopedConfigFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>

// Stored documents read through the plug-in's own paths: a host's chunk
// (setStateInformation), a preset file (loadUserPreset) and the settings file
// (UserPreferences::loadGraphicsMode). Each crafted document is built to make
// the framework's XML reader slow, and is as many bytes long as a plain
// document the plug-in accepts. Times are per read of the crafted document.
// Counter:
//   xPlain  the crafted document's read time over the plain document's, of
//           the same size on the same path, read in alternating rounds so
//           that both see the same machine load; a case that stays near 1
//           costs no more than reading an honest document of its size

namespace
{
    using Clock = std::chrono::steady_clock;

    enum class StoredPath { hostState, presetFile, settingsFile };

    const char* rootOf (StoredPath path)
    {
        return path == StoredPath::settingsFile ? "Preferences" : "PARAMETERS";
    }

    // The most text each path reads; larger documents are refused unread.
    juce::int64 sizeLimitOf (StoredPath path)
    {
        switch (path)
        {
            case StoredPath::hostState:    return StoredDocumentLimits::maximumHostStateTextSize;
            case StoredPath::presetFile:   return StoredDocumentLimits::maximumPresetFileSize;
            case StoredPath::settingsFile: return UserPreferences::maximumFileSize;
        }

        return 0;
    }

    // The head, then the unit repeated and the filler up to the size, then
    // the tail: the bulk a document's cost grows with sits between a fixed
    // start and end.
    std::string padded (const std::string& head, const std::string& unit, char filler,
                        const std::string& tail, size_t size)
    {
        std::string text = head;
        text.reserve (size);

        while (text.size() + unit.size() + tail.size() <= size)
            text += unit;

        text.append (size - tail.size() - text.size(), filler);
        return text + tail;
    }

    std::string open (const char* root)  { return std::string ("<") + root; }
    std::string close (const char* root) { return std::string ("</") + root + ">"; }

    const std::string letters = "abcdefghijklmnopqrstuvwxyz";

    std::string plain (StoredPath path, size_t size)
    {
        // A document each path takes in full: a preset name and one value, or
        // a display mode, with the bulk as text, which the reader parses and
        // the value tree then leaves out.
        const auto root = rootOf (path);
        const auto head = path == StoredPath::settingsFile
                              ? open (root) + " graphicsMode=\"high\">"
                              : open (root) + " uiCurrentPresetName=\"Plain\"><PARAM id=\"tight\" value=\"1\"/>";
        return padded (head, letters, 'x', close (root), size);
    }

    std::string ampersandsInText (StoredPath path, size_t size)
    {
        return padded (open (rootOf (path)) + ">", "&", '&', close (rootOf (path)), size);
    }

    std::string ampersandsInAttribute (StoredPath path, size_t size)
    {
        return padded (open (rootOf (path)) + " note=\"", "&", '&', "\"/>", size);
    }

    std::string ampersandLetterInText (StoredPath path, size_t size)
    {
        return padded (open (rootOf (path)) + ">", "&a", 'a', close (rootOf (path)), size);
    }

    std::string namedEntitiesInAttribute (StoredPath path, size_t size)
    {
        return padded (open (rootOf (path)) + " note=\"", "&amp;", 'x', "\"/>", size);
    }

    std::string numericReferencesInAttribute (StoredPath path, size_t size)
    {
        return padded (open (rootOf (path)) + " note=\"", "&#12354;", 'x', "\"/>", size);
    }

    // The framework files attribute names in one sorted array for the whole
    // process. A name read before costs only a lookup, so every document gets
    // names of its own, from a prefix; and each name sorts before the
    // document's earlier ones, so that filing it moves them all, as it would
    // for a document made to be slow.
    std::string attributesNamedFrom (const char* prefix, StoredPath path, size_t size)
    {
        const auto head = open (rootOf (path));
        const std::string tail = "/>";
        // Fixed-width numbers keep every attribute as long as the first, so
        // that a size holds as many in every document.
        const auto attributeLength = std::strlen (prefix) + std::strlen ("a00000=\"1\"");
        const auto count = std::min<size_t> ((size - head.size() - tail.size()) / attributeLength, 100000);

        std::string text = head;
        text.reserve (size);

        for (auto i = count; i-- > 0;)
        {
            char attribute[40];
            std::snprintf (attribute, sizeof (attribute), "%sa%05d=\"1\"", prefix, static_cast<int> (i));
            text += attribute;
        }

        text.append (size - tail.size() - text.size(), ' ');
        return text + tail;
    }

    std::string uniqueAttributeNames (StoredPath path, size_t size)
    {
        // Each document's names sort after those of earlier documents, which
        // keeps its cost its own and the same in every round.
        static int documentsMade = 0;
        char prefix[16];
        std::snprintf (prefix, sizeof (prefix), " n%07d", documentsMade++ % 10000000);
        return attributesNamedFrom (prefix, path, size);
    }

    std::string uniqueAttributeNamesSortedFirst (StoredPath path, size_t size)
    {
        // Each document's names sort before those of every earlier document,
        // so filing each would move all the names still pooled, were the
        // names earlier reads left not cleared out before each read.
        static int documentsMade = 0;
        char prefix[16];
        std::snprintf (prefix, sizeof (prefix), " m%07d", 9999999 - documentsMade++ % 10000000);
        return attributesNamedFrom (prefix, path, size);
    }

    // The costliest value the reader is still given: a long one whose
    // entities all come at its end, so that each is appended to nearly the
    // whole of it, as many as the allowance for copying values takes.
    std::string entitiesEndingALongValue (StoredPath path, size_t size)
    {
        const std::string entities = juce::String::repeatedString ("&amp;", 250).toStdString();
        return padded (open (rootOf (path)) + " note=\"", "x", 'x', entities + "\"/>", size);
    }

    // The most entities a value may hold at this size before the reader's
    // allowance for copying refuses it: plain text first, then entities, so
    // that each is appended to as much of the value as the allowance lets.
    std::string entitiesUpToTheAllowance (StoredPath path, size_t size)
    {
        const auto head = open (rootOf (path)) + " note=\"";
        const std::string tail = "\"/>";
        const auto room = static_cast<std::int64_t> (size - head.size() - tail.size());
        const auto allowance = StoredDocumentLimits::valueCopyingAllowance (static_cast<std::int64_t> (size));

        // Each entity is charged its distance back to the opening quote.
        const auto charged = [&] (std::int64_t entities)
        {
            const auto plainBytes = room - 5 * entities;
            return entities * (plainBytes + 1) + 5 * entities * (entities - 1) / 2;
        };

        std::int64_t entities = 0;

        while (5 * (entities + 1) <= room && charged (entities + 1) <= allowance)
            ++entities;

        return head + std::string (static_cast<size_t> (room - 5 * entities), 'x')
             + juce::String::repeatedString ("&amp;", static_cast<int> (entities)).toStdString() + tail;
    }

    // A long tag name, and as many short attributes as fit, each holding
    // entities: the indented form of a preset file starts every wrapped
    // attribute under the first, past the name.
    std::string longTagWithQuotedAttributes (StoredPath path, size_t size)
    {
        juce::ignoreUnused (path);
        const auto tag = std::string (3000, 'T');
        const std::string tail = "/>";
        std::string text = "<" + tag;

        for (int i = 0; text.size() + 40 + tail.size() <= size; ++i)
            text += " q" + std::to_string (i) + "=\"&quot;&quot;\"";

        text.append (size - tail.size() - text.size(), ' ');
        return text + tail;
    }

    // As many attributes on one element as the limit on attributes allows,
    // filled out with blanks: every attribute of the element is reached
    // through those before it.
    std::string attributesOnOneElement (StoredPath path, size_t size)
    {
        std::string text = open (rootOf (path));
        const std::string tail = "/>";

        // Two-character names, so that all of them fit in 8 kB.
        const std::string first = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
        const std::string second = first + "0123456789";

        for (int i = 0; i < StoredDocumentLimits::maximumAttributes - 26; ++i)
            text += std::string (" ") + first[(size_t) i / second.size()] + second[(size_t) i % second.size()] + "=\"1\"";

        text.append (size > text.size() + tail.size() ? size - text.size() - tail.size() : 0, ' ');
        return text + tail;
    }

    std::string unterminatedCommentInTag (StoredPath path, size_t size)
    {
        return padded (open (rootOf (path)) + " ", "<!--x=\"1\" ", ' ', ">", size);
    }

    std::string unterminatedCommentAfterRoot (StoredPath path, size_t size)
    {
        return padded (open (rootOf (path)) + "/><!--", letters, 'x', ">", size);
    }

    std::string unterminatedCData (StoredPath path, size_t size)
    {
        return padded (open (rootOf (path)) + "><![CDATA[", letters, 'x', ">", size);
    }

    std::string unterminatedAttributeValue (StoredPath path, size_t size)
    {
        return padded (open (rootOf (path)) + " note=\"", letters, 'x', ">", size);
    }

    struct DocumentCase
    {
        const char* name;
        std::string (*make) (StoredPath, size_t size);
        bool newEveryRound;
    };

    constexpr std::array<DocumentCase, 16> documentCases { {
        { "plain", plain, false },
        { "ampersandsInText", ampersandsInText, false },
        { "ampersandsInAttribute", ampersandsInAttribute, false },
        { "ampersandLetterInText", ampersandLetterInText, false },
        { "namedEntitiesInAttribute", namedEntitiesInAttribute, false },
        { "numericReferencesInAttribute", numericReferencesInAttribute, false },
        { "entitiesEndingALongValue", entitiesEndingALongValue, false },
        { "entitiesUpToTheAllowance", entitiesUpToTheAllowance, false },
        { "longTagWithQuotedAttributes", longTagWithQuotedAttributes, false },
        { "attributesOnOneElement", attributesOnOneElement, false },
        { "uniqueAttributeNames", uniqueAttributeNames, true },
        { "uniqueAttributeNamesSortedFirst", uniqueAttributeNamesSortedFirst, true },
        { "unterminatedCommentInTag", unterminatedCommentInTag, false },
        { "unterminatedCommentAfterRoot", unterminatedCommentAfterRoot, false },
        { "unterminatedCData", unterminatedCData, false },
        { "unterminatedAttributeValue", unterminatedAttributeValue, false },
    } };

    enum class Slot { plain, crafted };

    // Puts a document where one path reads it from, and reads it there the
    // way the plug-in does, from a configuration folder of its own.
    class StoredDocumentReader
    {
    public:
        explicit StoredDocumentReader (StoredPath p) : path (p)
        {
            configFolder.presetsFolder().createDirectory();
        }

        void place (const std::string& text, Slot slot)
        {
            switch (path)
            {
                case StoredPath::hostState:
                    chunks[index (slot)] = chunkOf (text);
                    break;

                case StoredPath::presetFile:
                    write (configFolder.presetsFolder().getChildFile (presetName (slot) + ".xml"), text);
                    break;

                case StoredPath::settingsFile:
                    write (preferences.getPreferencesFile(), text);
                    break;
            }
        }

        // True when the document was taken in.
        bool read (Slot slot)
        {
            switch (path)
            {
                case StoredPath::hostState:
                {
                    const auto& chunk = chunks[index (slot)];
                    processor->setStateInformation (chunk.getData(), static_cast<int> (chunk.getSize()));
                    return processor->getCurrentPresetName() == "Plain";
                }

                case StoredPath::presetFile:
                    return processor->loadUserPreset (presetName (slot));

                case StoredPath::settingsFile:
                    return preferences.loadGraphicsMode ("auto") == "high";
            }

            return false;
        }

    private:
        static size_t index (Slot slot) { return slot == Slot::plain ? 0 : 1; }
        static juce::String presetName (Slot slot) { return slot == Slot::plain ? "Plain" : "Crafted"; }

        // The framework's binary XML layout, as a host hands it back.
        static juce::MemoryBlock chunkOf (const std::string& text)
        {
            juce::MemoryOutputStream out;
            out.writeInt (static_cast<int> (HostStateFormat::chunkMagic));
            out.writeInt (static_cast<int> (text.size()));
            out.write (text.data(), text.size());
            out.writeByte (0);
            return out.getMemoryBlock();
        }

        static void write (const juce::File& file, const std::string& text)
        {
            if (! file.replaceWithData (text.data(), text.size()))
                std::abort();
        }

        StoredPath path;
        // Built before the processor and the preferences, which find their
        // folders through it, so that the user's own files are never touched.
        ScopedConfigFolder configFolder;
        std::unique_ptr<VellicorAudioProcessor> processor = std::make_unique<VellicorAudioProcessor>();
        UserPreferences preferences;
        std::array<juce::MemoryBlock, 2> chunks;
    };

    double timedRead (StoredDocumentReader& reader, Slot slot)
    {
        const auto start = Clock::now();
        benchmark::DoNotOptimize (reader.read (slot));
        return std::chrono::duration<double> (Clock::now() - start).count();
    }

    void storedDocument (benchmark::State& state, StoredPath path, size_t size, DocumentCase documentCase)
    {
        StoredDocumentReader reader (path);

        const auto plainText = plain (path, size);
        auto craftedText = documentCase.make (path, size);
        reader.place (plainText, Slot::plain);

        // A plain document that is refused would make every ratio meaningless,
        // except where it is refused by its size, which is what those cases show.
        if (static_cast<juce::int64> (size) <= sizeLimitOf (path) && ! reader.read (Slot::plain))
        {
            state.SkipWithError ("the plain document was refused");
            return;
        }

        // One untimed read of each first, so that the first timed round does
        // not pay alone for caches that building the documents emptied.
        reader.place (craftedText, Slot::crafted);
        reader.read (Slot::crafted);

        // Names pooled by earlier cases would make this one's reads slower;
        // the sweep also restarts the pool's own 30-second sweep timer.
        juce::StringPool::getGlobalPool().garbageCollect();

        // The settings file is one file, so each document is written again
        // before it is read.
        const bool sharedFile = path == StoredPath::settingsFile;
        double plainSeconds = 0.0, craftedSeconds = 0.0;
        int round = 0;

        for (auto _ : state)
        {
            if (documentCase.newEveryRound)
            {
                craftedText = documentCase.make (path, size);

                if (! sharedFile)
                    reader.place (craftedText, Slot::crafted);
            }

            // Alternating which goes first keeps either from always finding
            // the other's leftovers in the caches.
            const bool plainFirst = round % 2 == 0;
            double craftedRound = 0.0;

            for (const auto slot : { plainFirst ? Slot::plain : Slot::crafted,
                                     plainFirst ? Slot::crafted : Slot::plain })
            {
                if (sharedFile)
                    reader.place (slot == Slot::plain ? plainText : craftedText, slot);

                const auto seconds = timedRead (reader, slot);
                (slot == Slot::plain ? plainSeconds : craftedRound) += seconds;
            }

            craftedSeconds += craftedRound;
            state.SetIterationTime (craftedRound);
            ++round;
        }

        state.counters["xPlain"] = craftedSeconds / plainSeconds;
    }

    struct DocumentSize
    {
        const char* label;
        size_t bytes;
    };

    constexpr size_t kB = 1024, MB = 1024 * kB;

    // Just under each limit, so that the plain document is read in full, and
    // past it, so that the refusal by size shows.
    constexpr DocumentSize eightKilobytes { "8kB", 8 * kB };
    constexpr DocumentSize twelveKilobytes { "12kB", 12 * kB };
    constexpr DocumentSize sixteenKilobytes { "16kB", 16 * kB };
    constexpr DocumentSize justUnderTheSettingsLimit { "63kB", 64 * kB - kB };
    constexpr DocumentSize quarterMegabyte { "256kB", 256 * kB };
    constexpr DocumentSize justUnderAMegabyte { "1023kB", MB - kB };
    constexpr DocumentSize eightMegabytes { "8MB", 8 * MB };

    // Rounds per case: enough to steady the ratio, few enough that the
    // slowest plain reads keep the whole run to a few minutes. Documents
    // refused by their size cost next to nothing.
    int roundsFor (size_t bytes)
    {
        return bytes <= 16 * kB ? 400 : bytes <= 256 * kB ? 60 : bytes <= MB ? 20 : 30;
    }

    void registerPath (const char* pathName, StoredPath path, std::initializer_list<DocumentSize> sizes)
    {
        for (const auto& size : sizes)
            for (const auto& documentCase : documentCases)
                benchmark::RegisterBenchmark ((std::string ("storedDocument/") + pathName + "/" + size.label
                                               + "/" + documentCase.name).c_str(),
                                              storedDocument, path, size.bytes, documentCase)
                    ->Iterations (roundsFor (size.bytes))
                    ->UseManualTime()
                    ->Unit (benchmark::kMicrosecond);
    }

    [[maybe_unused]] const bool registered = [] {
        registerPath ("hostState", StoredPath::hostState,
                      { eightKilobytes, twelveKilobytes, sixteenKilobytes, quarterMegabyte, justUnderAMegabyte, eightMegabytes });
        registerPath ("presetFile", StoredPath::presetFile,
                      { eightKilobytes, twelveKilobytes, sixteenKilobytes, quarterMegabyte, justUnderAMegabyte });
        registerPath ("settingsFile", StoredPath::settingsFile,
                      { eightKilobytes, twelveKilobytes, sixteenKilobytes, justUnderTheSettingsLimit, quarterMegabyte,
                        justUnderAMegabyte });
        return true;
    }();
}
