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
    // name only lands on its file, as "Rock #1" lands on "Rock 1".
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

    // A rename that would change only letter case, or nothing of the file
    // name, is never attempted.
    if (from.isEmpty() || to.isEmpty() || PresetNaming::nameTheSamePreset (from, to))
        return;

    if (const auto existing = PresetNaming::findTakenPreset (presettableProcessor->getUserPresetNames(), to))
    {
        showOverwriteQuestion (to, [from, to, existingName = *existing] (MenuBar& bar)
        {
            bar.overwritePresetByRenaming (from, to, existingName);
        });
        return;
    }

    if (presettableProcessor->renameUserPreset (from, to))
        refreshAndReport (PresetMessages::renamed (from, to));
}

void MenuBar::overwritePresetByRenaming (const juce::String& oldName, const juce::String& newName,
                                         const juce::String& existing)
{
    // The preset being overwritten is moved aside first, so that it can be
    // put back if the rename itself fails. It is moved under the name it is
    // listed by: where file names tell letter case apart, the typed name may
    // differ from it in case and name no file at all.
    const auto backup = PresetNaming::makeBackupName (newName, presettableProcessor->getUserPresetNames());

    if (! presettableProcessor->renameUserPreset (existing, backup))
        return;

    if (presettableProcessor->renameUserPreset (oldName, newName))
    {
        presettableProcessor->deleteUserPreset (backup);
        refreshAndReport (PresetMessages::renamed (oldName, newName));
        return;
    }

    presettableProcessor->renameUserPreset (backup, existing);
}

void MenuBar::deletePreset (const juce::String& name)
{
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
