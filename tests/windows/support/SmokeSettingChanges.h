#pragma once

#include "tests/windows/support/ParameterChangesAtBlockStart.h"
#include "tests/windows/support/PluginInstance.h"

// The smoke render's settings as the changes a host sends with a block,
// addressed by the ids the instance's controller lists them under. Each
// setting the controller does not list fails the calling test and is left
// out.
ParameterChangesAtBlockStart smokeSettingChanges (const PluginInstance& plugin);
