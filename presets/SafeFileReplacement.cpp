#include "presets/SafeFileReplacement.h"
#include "platform/ReplaceFileByRenaming.h"

namespace
{
    // A name's length as each platform limits it: UTF-8 bytes on Linux,
    // UTF-16 units on Windows.
    struct NameLength
    {
        size_t bytes, units;
    };

    NameLength lengthOf (const juce::String& name)
    {
        return { name.getNumBytesAsUTF8(),
                 juce::CharPointer_UTF16::getBytesRequiredFor (name.getCharPointer()) / sizeof (juce::CharPointer_UTF16::CharType) };
    }

    // Below the shortest limit on a name among the file systems a data folder
    // may be on (an encrypted home folder's 143 bytes): a name no longer than
    // this fits wherever the target does.
    constexpr size_t lengthThatAlwaysFits = 128;

    // Hidden and without the target's extension, so a temporary left behind
    // by a crash never shows up among the files a folder search lists. Named
    // after the target, but a long target's name is never outgrown in either
    // measure: a name the file system just takes would otherwise fail to
    // save. The stem loses whole characters from its end, so none is split.
    juce::File temporaryFileBeside (const juce::File& target)
    {
        const auto folder = target.getParentDirectory();
        const auto stem = target.getFileNameWithoutExtension();
        const auto targetLength = lengthOf (target.getFileName());
        const auto targetIsLong = targetLength.bytes > lengthThatAlwaysFits || targetLength.units > lengthThatAlwaysFits;
        const auto maximum = targetIsLong ? targetLength : NameLength { lengthThatAlwaysFits, lengthThatAlwaysFits };

        const auto fits = [&] (const juce::String& name)
        {
            const auto length = lengthOf (name);
            return length.bytes <= maximum.bytes && length.units <= maximum.units;
        };

        // Numbered past one left by another save that is running or crashed.
        for (int number = 1;; ++number)
        {
            const auto ending = "-saving" + (number > 1 ? juce::String (number) : juce::String()) + ".tmp";
            auto kept = stem;

            while (kept.isNotEmpty() && ! fits ("." + kept + ending))
                kept = kept.dropLastCharacters (1);

            const auto file = folder.getChildFile ("." + kept + ending);

            if (! file.exists())
                return file;
        }
    }
}

bool replaceFileContentsSafely (const juce::File& target, const juce::MemoryBlock& contents)
{
    if (target == juce::File())
        return false;

    const auto temporaryFile = temporaryFileBeside (target);

    // Removes the temporary when it goes out of scope, whether it was written
    // only in part or refused at the last step.
    const juce::TemporaryFile temporary (target, temporaryFile);

    {
        juce::FileOutputStream out (temporary.getFile());

        if (! out.openedOk() || ! out.setPosition (0) || ! out.truncate().wasOk())
            return false;

        if (! out.write (contents.getData(), contents.getSize()))
            return false;

        out.flush(); // also syncs the data to the disk

        if (out.getStatus().failed())
            return false;
    }

    if (temporary.getFile().getSize() != static_cast<juce::int64> (contents.getSize()))
        return false;

    // Not TemporaryFile::overwriteTargetFileWithTemporary. On Linux, where the
    // rename is refused, it deletes the target and copies the temporary through
    // a buffered stream that counts the bytes it was handed, not the ones that
    // reached the disk, and reports success over a lost file. On Windows it
    // retries ReplaceFileW, which under Wine leaves a stray file at each try.
    return replaceFileByRenaming (temporary.getFile(), target);
}
