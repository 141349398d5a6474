#include "menubar/MenuBar.h"
#include "menubar/PresetMessages.h"
#include "menubar/PresetNaming.h"

void MenuBar::savePreset (const juce::String& name)
{
    if (presettableProcessor == nullptr)
        return;

    const auto newName = name.trim();

    if (newName.isEmpty())
        return;

    // No user preset is replaced without the question, also when the typed
    // name only lands on its file, as "Rock #1" lands on "Rock 1". Saving
    // then acts on the very preset the question names.
    if (userPresetExists (newName))
    {
        showOverwriteQuestion (newName, [newName] (MenuBar& bar)
        {
            if (bar.presettableProcessor->saveUserPreset (newName))
                bar.refreshAndReport (PresetMessages::saved (newName));
        });
        return;
    }

    if (presettableProcessor->saveUserPreset (newName))
        refreshAndReport (PresetMessages::saved (newName));
}

void MenuBar::renamePreset (const juce::String& oldName, const juce::String& newName)
{
    if (presettableProcessor == nullptr)
        return;

    const auto from = oldName.trim();
    const auto to = newName.trim();

    // A rename that would change only letter case is never attempted.
    if (from.isEmpty() || to.isEmpty() || from.equalsIgnoreCase (to))
        return;

    // The preset is renamed by the name it is listed under, which may keep
    // blanks the trimmed one lost. One no longer listed is left alone: its
    // name could now be filed as another preset.
    const auto listed = presettableProcessor->getUserPresetNames();
    const auto renamed = listed.contains (oldName) ? oldName : from;

    if (! listed.contains (renamed))
        return;

    const auto existing = PresetNaming::findTakenPreset (listed, to);

    // A new name that refers to the renamed preset itself ("Rock 1" to
    // "Rock #1") would change nothing of its file.
    if (existing == renamed)
        return;

    if (existing.has_value())
    {
        // The rename could not take the place of the named preset alone.
        if (! PresetNaming::wouldReplaceOnly (listed, *existing, to))
            return;

        showOverwriteQuestion (to, [renamed, to, existingName = *existing] (MenuBar& bar)
        {
            bar.overwritePresetByRenaming (renamed, to, existingName);
        });
        return;
    }

    if (presettableProcessor->renameUserPreset (renamed, to))
        refreshAndReport (PresetMessages::renamed (from, to));
}

void MenuBar::overwritePresetByRenaming (const juce::String& oldName, const juce::String& newName,
                                         const juce::String& existing)
{
    // The preset being overwritten is moved aside first, so that it can be
    // put back if the rename itself fails. It is moved under the name it is
    // listed by, which leads to its own file.
    const auto backup = PresetNaming::makeBackupName (newName, presettableProcessor->getUserPresetNames());

    if (! presettableProcessor->renameUserPreset (existing, backup))
        return;

    if (presettableProcessor->renameUserPreset (oldName, newName))
    {
        presettableProcessor->deleteUserPreset (backup);
        refreshAndReport (PresetMessages::renamed (oldName.trim(), newName));
        return;
    }

    presettableProcessor->renameUserPreset (backup, existing);
}

void MenuBar::deletePreset (const juce::String& name)
{
    // Gone since the menu listed it: nothing, rather than whatever preset
    // the name might now be filed as.
    if (! presettableProcessor->getUserPresetNames().contains (name))
        return;

    if (presettableProcessor->deleteUserPreset (name))
        refreshAndReport (PresetMessages::deleted (name));
}

void MenuBar::refreshAndReport (const juce::String& message)
{
    timerCallback();
    showMessage (PresetMessages::successTitle, message);
}

juce::String MenuBar::getDefaultSaveName()
{
    if (presettableProcessor == nullptr)
        return PresetNaming::defaultBaseName;

    return PresetNaming::makeDefaultSaveName (presettableProcessor->isCurrentPresetUser(),
                                              presettableProcessor->getCurrentPresetName(),
                                              presettableProcessor->getUserPresetNames());
}

juce::String MenuBar::makeUniquePresetName (const juce::String& base)
{
    if (presettableProcessor == nullptr)
        return base;

    return PresetNaming::makeUniqueName (base, presettableProcessor->getUserPresetNames());
}

bool MenuBar::userPresetExists (const juce::String& name)
{
    if (presettableProcessor == nullptr)
        return false;

    return PresetNaming::findTakenPreset (presettableProcessor->getUserPresetNames(), name).has_value();
}
