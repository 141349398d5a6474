#include "presets/SafeFileReplacement.h"

bool replaceFileContentsSafely (const juce::File& target, const juce::MemoryBlock& contents)
{
    if (target == juce::File())
        return false;

    // Hidden and without the target's extension, so a temporary left behind
    // by a crash never shows up among the files a folder search lists.
    const auto temporaryFile = target.getParentDirectory()
                                     .getNonexistentChildFile ("." + target.getFileNameWithoutExtension() + "-saving",
                                                               ".tmp", false);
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

    return temporary.overwriteTargetFileWithTemporary();
}
