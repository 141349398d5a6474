#include "presets/PresetManager.h"
#include "presets/PerVersionDataFolder.h"
#include "presets/PresetNameSanitiser.h"
#include "presets/SafeFileReplacement.h"
#include "presets/StoredXmlFile.h"
#include "platform/MoveFileWithoutReplacing.h"

#include <algorithm>

PresetManager::PresetManager()
{
    createFolders();
}

juce::File PresetManager::getBaseFolder() const
{
    return getPerVersionDataFolder (productInfo);
}

juce::File PresetManager::getPresetsFolder() const
{
    const auto base = getBaseFolder();
    return base == juce::File() ? juce::File() : base.getChildFile ("Presets");
}

void PresetManager::createFolders() const
{
    const auto base = getBaseFolder();

    if (base == juce::File())
        return;

    // Failures are left to the operations that need the folders; an entry of
    // the same name, even a file, counts as present and is left alone.
    if (! base.exists())
        base.createDirectory();

    const auto presets = getPresetsFolder();

    if (! presets.exists())
        presets.createDirectory();
}

juce::String PresetManager::sanitisePresetName (const juce::String& name)
{
    return ::sanitisePresetName (name);
}

juce::File PresetManager::getPresetFile (const juce::String& name) const
{
    const auto presets = getPresetsFolder();

    if (presets == juce::File())
        return {};

    return presets.getChildFile (sanitisePresetName (name) + ".xml");
}

juce::StringArray PresetManager::getUserPresetNames() const
{
    const auto presets = getPresetsFolder();

    if (! presets.exists())
        return {};

    juce::StringArray names;

    // The name runs from past the last separator to the last dot after it, so
    // "a.b.xml" lists as "a.b" and a file named only ".xml" keeps its name.
    for (const auto& file : presets.findChildFiles (juce::File::findFiles, false, "*.xml"))
        names.add (file.getFileNameWithoutExtension());

    // Names that differ only in letter case can both exist here; the plain
    // comparison settles their order so the list is the same every time.
    std::sort (names.begin(), names.end(), [] (const juce::String& a, const juce::String& b)
    {
        const auto ignoringCase = a.compareIgnoreCase (b);
        return ignoringCase != 0 ? ignoringCase < 0 : a.compare (b) < 0;
    });

    return names;
}

bool PresetManager::savePresetFile (const juce::String& name, const juce::ValueTree& state) const
{
    const auto presets = getPresetsFolder();

    if (presets == juce::File())
        return false;

    if (! presets.exists())
        presets.createDirectory();

    const auto xml = state.createXml();

    if (xml == nullptr)
        return false;

    juce::MemoryOutputStream text;
    xml->writeTo (text, juce::XmlElement::TextFormat());

    // An existing file of that name is replaced only once the new one is
    // completely on disk; a failed save leaves it as it was.
    return replaceFileContentsSafely (getPresetFile (name), text.getMemoryBlock());
}

bool PresetManager::loadPresetFile (const juce::String& name, juce::ValueTree& out) const
{
    const auto root = readStoredXmlFile (getPresetFile (name), maximumPresetFileSize);

    if (root == nullptr)
        return false;

    auto tree = juce::ValueTree::fromXml (*root);

    if (! tree.isValid())
        return false;

    out = tree;
    return true;
}

bool PresetManager::deletePresetFile (const juce::String& name) const
{
    const auto file = getPresetFile (name);
    return file.existsAsFile() && file.deleteFile();
}

bool PresetManager::renamePresetFile (const juce::String& oldName, const juce::String& newName) const
{
    const auto oldFile = getPresetFile (oldName);

    if (! oldFile.existsAsFile())
        return false;

    if (newName.trim().isEmpty())
        return false;

    const auto newFile = getPresetFile (newName);

    if (newFile.existsAsFile())
        return false;

    // Never replaces: whatever appeared at the new name since the test above,
    // a file or an empty folder, stays where it is.
    return moveFileWithoutReplacing (oldFile, newFile);
}
