#include "processor/ParameterIds.h"
#include "tests/menubar/support/MenuBarOverAProcessor.h"
#include "tests/menubar/support/OpenWindows.h"
#include "tests/support/FolderContents.h"
#include "tests/support/InterceptedRenames.h"

#include <gtest/gtest.h>

namespace
{
    // Saves the file system refuses at their last step, under a new name and
    // over a listed preset, made as the user makes them in the menu bar.
    struct SaveFromTheMenuBar : MenuBarOverAProcessor {};
}

TEST_F (SaveFromTheMenuBar, RefusedAtItsLastStepShowsNoMessageAndLeavesEveryFileAsItWas)
{
    processor.setParameterValue (ParameterIds::tight, 1.0f);
    ASSERT_TRUE (processor.saveUserPreset ("Lead"));
    processor.setParameterValue (ParameterIds::tight, 3.0f);

    const auto filesBefore = readFolderContents (config.getFolder());

    {
        const InterceptedRenames renames (InterceptedRenames::Outcome::refused);

        bar.savePreset ("Riff");
        bar.savePreset ("Lead");
        ASSERT_TRUE (OpenWindows::answer ("Overwrite Preset?", "Overwrite"));
        dispatchPendingMessages();

        EXPECT_EQ (renames.getRequests().size(), 2u) << "both saves reached their last step";
    }

    EXPECT_TRUE (OpenWindows::alertWindows().empty());
    EXPECT_EQ (readFolderContents (config.getFolder()), filesBefore);
    EXPECT_EQ (processor.getCurrentPresetName(), "Lead");
}
