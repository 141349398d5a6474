#pragma once

#include <juce_core/juce_core.h>

// Product facts and editor proportions. Each holder builds its own copy; the
// values never change, so the preset store and the preferences store always
// agree on the per-version data folder.
struct ProductInfo
{
    ProductInfo();

    juce::String productName;
    juce::String version;
    juce::String vendorFolderName;
    float defaultHeightFraction;
    float aspectRatio;
    float menuBarHeightFraction;
    float minimumWidth;
    float maximumWidth;
};
