#pragma once

#include "processor/ProductInfo.h"

#include <juce_core/juce_core.h>

// The folder where this version of the plug-in keeps its user data (the
// "Presets" folder, "preferences.xml"): vendor / product / "version_" and the
// version, below the user's roaming application-data folder. The empty File
// when no such folder can be named, so that callers create and write nothing.
juce::File getPerVersionDataFolder (const ProductInfo& productInfo);
