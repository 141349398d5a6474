#include "presets/SafeFileReplacement.h"
#include "platform/ReplaceFileByRenaming.h"

bool replaceFileContentsSafely (const juce::File& target, const juce::MemoryBlock& contents)
{
    if (target == juce::File())
        return false;

    // Hidden and without the target's extension, so a temporary left behind
    // by a crash never shows up among the files a folder search lists.
    const auto temporaryFile = target.getParentDirectory()
                                     .getNonexistentChildFile ("." + target.getFileNameWithoutExtension() + "-saving",
                                                               ".tmp", false);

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
