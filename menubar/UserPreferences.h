#pragma once

#include "processor/ProductInfo.h"

#include <juce_core/juce_core.h>

// The store of "preferences.xml" in the per-version data folder, which holds
// the one setting that outlives the editor: the display-resolution mode, as
// "auto", "low", "medium" or "high". Nothing is kept in memory: every load
// reads the file and every save writes it. The editor and the menu bar each
// own one; they share only the file.
class UserPreferences
{
public:
    // Creates the per-version data folder when it is missing.
    UserPreferences();

    juce::File getPreferencesFolder() const;
    juce::File getPreferencesFile() const;

    // The stored mode, cleaned; the default, cleaned, when the file is
    // missing, unreadable, not a preferences document or has no mode.
    juce::String loadGraphicsMode (const juce::String& defaultValue) const;

    // Stores the cleaned mode; true when the file was written. A failed write
    // leaves the previous file as it was.
    bool saveGraphicsMode (const juce::String& mode) const;

    // One of "auto", "low", "medium", "high": the value trimmed and in lower
    // case when it is one of them, else "auto".
    static juce::String sanitiseGraphicsMode (const juce::String& value);

    // The file holds one short element; anything much larger is not ours.
    static constexpr juce::int64 maximumFileSize = 64 * 1024;

private:
    ProductInfo productInfo;
};
