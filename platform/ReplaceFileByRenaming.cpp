#include "platform/ReplaceFileByRenaming.h"

#if JUCE_WINDOWS
 #include <windows.h>
#else
 #include <cstdio>
#endif

bool replaceFileByRenaming (const juce::File& source, const juce::File& destination)
{
    if (source.getFullPathName().isEmpty() || destination.getFullPathName().isEmpty())
        return false;

   #if JUCE_WINDOWS
    // Without MOVEFILE_COPY_ALLOWED a move to another volume fails instead of
    // turning into a delete and a copy.
    return MoveFileExW (source.getFullPathName().toWideCharPointer(),
                        destination.getFullPathName().toWideCharPointer(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
   #else
    return std::rename (source.getFullPathName().toRawUTF8(),
                        destination.getFullPathName().toRawUTF8()) == 0;
   #endif
}
