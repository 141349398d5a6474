/*
 * Looks up each smoke setting's parameter by the name the controller lists and queues its
 * normalised value at the block start; a name that is not found adds a non-fatal test failure and
 * is skipped.
 */
#include "tests/windows/support/SmokeSettingChanges.h"

#include "tests/windows/SmokeRender.h"

#include <gtest/gtest.h>

ParameterChangesAtBlockStart smokeSettingChanges (const PluginInstance& plugin)
{
    ParameterChangesAtBlockStart changes;

    for (const auto& setting : SmokeRender::settings)
    {
        if (const auto id = plugin.findParameter (setting.name))
            changes.set (*id, setting.normalised());
        else
            ADD_FAILURE() << "the controller lists no parameter " << setting.name;
    }

    return changes;
}
