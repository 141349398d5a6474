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
    if (const auto replaced = findPresetSavedOver (newName))
    {
        showOverwriteQuestion (newName, [newName, replaced = *replaced] (MenuBar& bar)
        {
            // The folder may have changed while the question was open: the
            // save goes ahead only while it still lands on the very preset
            // the user agreed to replace.
            if (bar.findPresetSavedOver (newName) != replaced)
                return;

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

    // The preset is renamed by the very name it is listed under, which may
    // keep blanks the trimmed one lost. One no longer listed is left alone:
    // its name could by now lead to another preset.
    if (! presettableProcessor->getUserPresetNames().contains (oldName))
        return;

    const auto replaced = findPresetSavedOver (to);

    // A new name that lands on the renamed preset itself ("Rock 1" to
    // "Rock #1") would change nothing of its file.
    if (replaced == oldName)
        return;

    // Asked wherever saving under the new name would ask, and then replacing
    // the same preset that saving would replace.
    if (replaced.has_value())
    {
        showOverwriteQuestion (to, [oldName, from, to, replaced = *replaced] (MenuBar& bar)
        {
            if (bar.presettableProcessor->renameUserPresetOver (oldName, to, replaced))
                bar.refreshAndReport (PresetMessages::renamed (from, to));
        });
        return;
    }

    if (presettableProcessor->renameUserPreset (oldName, to))
        refreshAndReport (PresetMessages::renamed (from, to));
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
    return findPresetSavedOver (name).has_value();
}

std::optional<juce::String> MenuBar::findPresetSavedOver (const juce::String& name)
{
    if (presettableProcessor == nullptr)
        return std::nullopt;

    return PresetNaming::findPresetSavedOver (presettableProcessor->getUserPresetNames(), name);
}
