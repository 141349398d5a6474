#include "platform/MoveFileWithoutReplacing.h"

#if JUCE_WINDOWS
 #include <windows.h>
#elif JUCE_LINUX
 #include <cerrno>
 #include <cstdio>
 #include <fcntl.h>
 #include <unistd.h>
#else
 #include <cstdio>
#endif

bool moveFileWithoutReplacing (const juce::File& source, const juce::File& destination)
{
    if (source.getFullPathName().isEmpty() || destination.getFullPathName().isEmpty())
        return false;

   #if JUCE_WINDOWS
    // Without MOVEFILE_REPLACE_EXISTING the move refuses an existing target.
    return MoveFileExW (source.getFullPathName().toWideCharPointer(),
                        destination.getFullPathName().toWideCharPointer(), 0) != 0;
   #elif JUCE_LINUX
    const auto from = source.getFullPathName().toStdString();
    const auto to = destination.getFullPathName().toStdString();

    if (renameat2 (AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;

    if (errno != EINVAL && errno != ENOSYS)
        return false;

    // File systems without the no-replace rename: a hard link is refused just
    // as atomically when the name is taken.
    if (link (from.c_str(), to.c_str()) == 0)
    {
        if (unlink (from.c_str()) == 0)
            return true;

        unlink (to.c_str());
        return false;
    }

    if (errno == EEXIST)
        return false;

    // Neither is available (a file system without hard links): the best left
    // is to look first.
    if (destination.exists())
        return false;

    return std::rename (from.c_str(), to.c_str()) == 0;
   #else
    if (destination.exists())
        return false;

    return std::rename (source.getFullPathName().toRawUTF8(),
                        destination.getFullPathName().toRawUTF8()) == 0;
   #endif
}
