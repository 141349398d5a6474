/*
 * Reads and writes the graphics mode in a small XML file, passing every value through
 * sanitiseGraphicsMode so only the four known modes reach the caller or the disk. Loads parse the
 * file afresh under a size cap; saves build a new document and replace the file whole.
 */
#include "menubar/UserPreferences.h"
#include "presets/PerVersionDataFolder.h"
#include "presets/SafeFileReplacement.h"
#include "presets/StoredXmlFile.h"

namespace
{
    constexpr const char* rootTag = "Preferences";
    constexpr const char* graphicsModeAttribute = "graphicsMode";
}

UserPreferences::UserPreferences()
{
    const auto folder = getPreferencesFolder();

    // An empty folder means none could be named; nothing is created then.
    if (folder != juce::File() && ! folder.exists())
        folder.createDirectory();
}

juce::File UserPreferences::getPreferencesFolder() const
{
    return getPerVersionDataFolder (productInfo);
}

juce::File UserPreferences::getPreferencesFile() const
{
    const auto folder = getPreferencesFolder();
    // An empty folder gives an empty File rather than a path below the root.
    return folder == juce::File() ? juce::File() : folder.getChildFile ("preferences.xml");
}

juce::String UserPreferences::sanitiseGraphicsMode (const juce::String& value)
{
    const auto cleaned = value.trim().toLowerCase();

    // Example: " High " becomes "high"; "ultra" becomes "auto".
    for (const auto* mode : { "auto", "low", "medium", "high" })
        if (cleaned == mode)
            return cleaned;

    return "auto";
}

juce::String UserPreferences::loadGraphicsMode (const juce::String& defaultValue) const
{
    const auto root = readStoredXmlFile (getPreferencesFile(), maximumFileSize);

    // The root's name is matched ignoring case, the attribute's exactly.
    if (root == nullptr || ! root->getTagName().equalsIgnoreCase (rootTag))
        return sanitiseGraphicsMode (defaultValue);

    return sanitiseGraphicsMode (root->getStringAttribute (graphicsModeAttribute, defaultValue));
}

bool UserPreferences::saveGraphicsMode (const juce::String& mode) const
{
    // The document is built from scratch, so any other attributes or children the old file held
    // are dropped.
    juce::XmlElement preferences (rootTag);
    preferences.setAttribute (graphicsModeAttribute, sanitiseGraphicsMode (mode));

    juce::MemoryOutputStream text;
    preferences.writeTo (text, juce::XmlElement::TextFormat());

    // The old file stays in place until the new one is completely written,
    // so a failed save never leaves the user without their setting.
    return replaceFileContentsSafely (getPreferencesFile(), text.getMemoryBlock());
}
