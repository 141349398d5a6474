#include "presets/PresetManager.h"
#include "presets/ListedPresetLookup.h"
#include "presets/PerVersionDataFolder.h"
#include "presets/PresetNameSanitiser.h"
#include "presets/SafeFileReplacement.h"
#include "presets/StoredXmlFile.h"
#include "processor/StoredDocumentLimits.h"
#include "platform/MoveFileWithoutReplacing.h"
#include "platform/ReplaceFileByRenaming.h"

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

namespace
{
    template <typename ListedFiles>
    juce::StringArray namesOf (const ListedFiles& listed)
    {
        juce::StringArray names;

        for (const auto& entry : listed)
            names.add (entry.name);

        return names;
    }
}

std::vector<PresetManager::ListedPresetFile> PresetManager::listPresetFiles() const
{
    const auto presets = getPresetsFolder();

    if (! presets.exists())
        return {};

    std::vector<ListedPresetFile> listed;

    // The folder search matches "*.xml" ignoring case, also where file names
    // tell case apart, so "Shout.XML" is listed as "Shout".
    for (const auto& file : presets.findChildFiles (juce::File::findFiles, false, "*.xml"))
        // An entry that is no file once links are followed (a link whose
        // target has gone) could be neither loaded nor deleted.
        if (file.existsAsFile())
            // The name runs from past the last separator to the last dot
            // after it, so "a.b.xml" lists as "a.b" and a file named only
            // ".xml" keeps its name.
            listed.push_back ({ file.getFileNameWithoutExtension(), file });

    const auto hasTheWrittenExtension = [] (const ListedPresetFile& entry)
    {
        return entry.file.getFileName() == entry.name + ".xml";
    };

    // Names that differ only in letter case can both exist here; the plain
    // comparison settles their order so the list is the same every time.
    // Files listed under one name come together, the one to keep first.
    std::sort (listed.begin(), listed.end(), [&] (const ListedPresetFile& a, const ListedPresetFile& b)
    {
        if (const auto ignoringCase = a.name.compareIgnoreCase (b.name); ignoringCase != 0)
            return ignoringCase < 0;

        if (const auto plain = a.name.compare (b.name); plain != 0)
            return plain < 0;

        if (hasTheWrittenExtension (a) != hasTheWrittenExtension (b))
            return hasTheWrittenExtension (a);

        return a.file.getFileName().compare (b.file.getFileName()) < 0;
    });

    listed.erase (std::unique (listed.begin(), listed.end(), [] (const ListedPresetFile& a, const ListedPresetFile& b)
                               {
                                   return a.name == b.name;
                               }),
                  listed.end());

    return listed;
}

juce::StringArray PresetManager::getUserPresetNames() const
{
    return namesOf (listPresetFiles());
}

juce::File PresetManager::findNamedPresetFile (const juce::String& name) const
{
    const auto listed = listPresetFiles();
    const auto index = findNamedPreset (namesOf (listed), name);
    return index >= 0 ? listed[(size_t) index].file : juce::File();
}

juce::File PresetManager::findFileSavedTo (const juce::String& name) const
{
    const auto listed = listPresetFiles();
    const auto index = findPresetSavedOver (namesOf (listed), name);
    return index >= 0 ? listed[(size_t) index].file : getPresetFile (name);
}

void PresetManager::fileUnderTypedLetterCase (const juce::File& replaced, const juce::String& name) const
{
    // Saving or renaming "lead" onto "Lead" leaves one preset, filed as typed,
    // as a file system that ignores case leaves it. Should the file keep its
    // old letter case, the preset is there all the same.
    const auto filedAsTyped = getPresetFile (name);

    if (replaced != filedAsTyped && replaced.getFileName().equalsIgnoreCase (filedAsTyped.getFileName()))
        moveFileWithoutReplacing (replaced, filedAsTyped);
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
    const auto target = findFileSavedTo (name);

    if (! replaceFileContentsSafely (target, text.getMemoryBlock()))
        return false;

    fileUnderTypedLetterCase (target, name);
    return true;
}

bool PresetManager::loadPresetFile (const juce::String& name, juce::ValueTree& out) const
{
    const auto root = readStoredXmlFile (findNamedPresetFile (name), StoredDocumentLimits::maximumPresetFileSize);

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
    const auto file = findNamedPresetFile (name);
    return file.existsAsFile() && file.deleteFile();
}

bool PresetManager::renamePresetFile (const juce::String& oldName, const juce::String& newName) const
{
    const auto listed = listPresetFiles();
    const auto names = namesOf (listed);
    const auto renamed = findNamedPreset (names, oldName);

    if (renamed < 0 || newName.trim().isEmpty())
        return false;

    // A new name that lands on a listed preset, the renamed one included, is
    // taken: replacing it is renamePresetFileOver's, after a question.
    if (findPresetSavedOver (names, newName) >= 0)
        return false;

    const auto newFile = getPresetFile (newName);

    if (newFile.existsAsFile())
        return false;

    // Never replaces: whatever appeared at the new name since the test above,
    // a file or an empty folder, stays where it is.
    return moveFileWithoutReplacing (listed[(size_t) renamed].file, newFile);
}

bool PresetManager::renamePresetFileOver (const juce::String& oldName, const juce::String& newName,
                                          const juce::String& replacedName) const
{
    const auto listed = listPresetFiles();
    const auto names = namesOf (listed);
    const auto renamed = findNamedPreset (names, oldName);
    const auto replaced = findPresetSavedOver (names, newName);

    // The folder may have changed since the user agreed to replace the
    // preset: only that very preset is replaced, and only by another.
    if (renamed < 0 || replaced < 0 || renamed == replaced || newName.trim().isEmpty()
        || names[replaced] != replacedName)
        return false;

    // One step: the replaced file is never moved aside, so no failure can
    // leave it under another name, or leave a backup behind.
    const auto target = listed[(size_t) replaced].file;

    if (! replaceFileByRenaming (listed[(size_t) renamed].file, target))
        return false;

    fileUnderTypedLetterCase (target, newName);
    return true;
}
