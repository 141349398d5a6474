/*
 * Runs the bar's asynchronous preset dialogs. Each window comes from createDialogWindow, gets its
 * field and buttons, is sized and centred over the editor, and then goes modal with a callback
 * that holds a safe pointer to the bar. getBarToActOn lets only a confirmed answer from a live bar
 * with a processor through to save, rename, delete or overwrite. Windows with a name field are
 * deleted by their own callback after the text is read; the framework deletes the others when they
 * are dismissed.
 */
#include "menubar/MenuBar.h"
#include "menubar/PresetMessages.h"
#include "processor/StoredDocumentLimits.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace
{
    constexpr const char* nameFieldId = "presetName";
    constexpr const char* nameFieldLabel = "Preset Name:";
    // This is the modal result of the confirming button, which Return also presses. Cancel and
    // Escape give 0.
    constexpr int confirmResult = 1;
    constexpr int cancelResult = 0;
    // This is the height a dialog is raised to when it comes out shorter.
    constexpr int minimumDialogHeight = 175;
}

MenuBar* MenuBar::getBarToActOn (const juce::Component::SafePointer<MenuBar>& bar, int result)
{
    // An answer counts only when it was confirmed and the bar that asked,
    // and its processor, are still there.
    if (result != confirmResult || bar == nullptr || bar->presettableProcessor == nullptr)
        return nullptr;

    return bar.getComponent();
}

juce::AlertWindow* MenuBar::createDialogWindow (const juce::String& title, const juce::String& message,
                                                juce::MessageBoxIconType iconType)
{
    // No one owns the window yet. Its modal callback or the framework's delete-on-dismissal takes
    // ownership later.
    auto* window = new juce::AlertWindow (title, message, iconType, nullptr);

    // Before any control is added, so that the name field and the buttons
    // take their fonts and colours from it.
    window->setLookAndFeel (&dialogLookAndFeel);
    return window;
}

void MenuBar::addNameField (juce::AlertWindow& window, const juce::String& initialName)
{
    // The final false means the field is a plain text box, not a password field.
    window.addTextEditor (nameFieldId, initialName, nameFieldLabel, false);

    // Typing or pasting stops at the longest name the processor takes.
    if (auto* field = window.getTextEditor (nameFieldId))
        field->setInputRestrictions (StoredDocumentLimits::maximumPresetNameLength);
}

void MenuBar::addConfirmAndCancelButtons (juce::AlertWindow& window, const juce::String& confirmText)
{
    // The key bindings send keyboard answers down the same result path as clicks.
    window.addButton (confirmText, confirmResult, juce::KeyPress (juce::KeyPress::returnKey));
    window.addButton ("Cancel", cancelResult, juce::KeyPress (juce::KeyPress::escapeKey));
}

void MenuBar::showSaveDialog()
{
    if (presettableProcessor == nullptr)
        return;

    const auto proposedName = getDefaultSaveName();

    auto* window = createDialogWindow ("Save Preset", "Enter a name:", juce::MessageBoxIconType::NoIcon);
    addNameField (*window, proposedName);
    addConfirmAndCancelButtons (*window, "Save");
    centreDialogInEditor (*window);

    // deleteWhenDismissed is false here because the callback still reads the name field. The
    // unique_ptr deletes the window after that read.
    window->enterModalState (true, juce::ModalCallbackFunction::create ([bar = juce::Component::SafePointer<MenuBar> (this), window] (int result)
    {
        // The window is ours to delete, whatever the answer and whether or
        // not the bar is still there.
        const std::unique_ptr<juce::AlertWindow> dialog (window);

        if (auto* confirmedBar = getBarToActOn (bar, result))
            confirmedBar->savePreset (dialog->getTextEditorContents (nameFieldId).trim());
    }), false);
}

void MenuBar::showRenameDialog (const juce::String& presetName)
{
    if (presettableProcessor == nullptr)
        return;

    auto* window = createDialogWindow ("Rename Preset", "Enter a new name:", juce::MessageBoxIconType::NoIcon);
    addNameField (*window, presetName);
    addConfirmAndCancelButtons (*window, "Rename");
    centreDialogInEditor (*window);

    // presetName is captured exactly as listed and stays untrimmed, because renamePreset looks the
    // preset up by that listed name.
    window->enterModalState (true, juce::ModalCallbackFunction::create ([bar = juce::Component::SafePointer<MenuBar> (this), window, presetName] (int result)
    {
        const std::unique_ptr<juce::AlertWindow> dialog (window);

        if (auto* confirmedBar = getBarToActOn (bar, result))
            confirmedBar->renamePreset (presetName, dialog->getTextEditorContents (nameFieldId).trim());
    }), false);
}

void MenuBar::showDeleteConfirmation (const juce::String& presetName)
{
    if (presettableProcessor == nullptr)
        return;

    auto* window = createDialogWindow ("Delete Preset?", PresetMessages::deleteQuestion (presetName),
                                       juce::MessageBoxIconType::WarningIcon);
    addConfirmAndCancelButtons (*window, "Delete");
    centreDialogInEditor (*window);

    // There is no field to read, so the framework deletes this window when it is dismissed.
    window->enterModalState (true, juce::ModalCallbackFunction::create ([bar = juce::Component::SafePointer<MenuBar> (this), presetName] (int result)
    {
        if (auto* confirmedBar = getBarToActOn (bar, result))
            confirmedBar->deletePreset (presetName);
    }), true);
}

void MenuBar::showOverwriteQuestion (const juce::String& name, std::function<void (MenuBar&)> overwrite)
{
    auto* window = createDialogWindow ("Overwrite Preset?", PresetMessages::overwriteQuestion (name),
                                       juce::MessageBoxIconType::WarningIcon);
    addConfirmAndCancelButtons (*window, "Overwrite");
    centreDialogInEditor (*window);

    // The action receives the live bar and must reach the processor through it, because the bar
    // that opened the question may be gone by then.
    window->enterModalState (true, juce::ModalCallbackFunction::create ([bar = juce::Component::SafePointer<MenuBar> (this),
                                                                         overwrite = std::move (overwrite)] (int result)
    {
        if (auto* confirmedBar = getBarToActOn (bar, result))
            overwrite (*confirmedBar);
    }), true);
}

void MenuBar::showMessage (const juce::String& title, const juce::String& message)
{
    auto* window = createDialogWindow (title, message, juce::MessageBoxIconType::NoIcon);
    window->addButton ("OK", confirmResult, juce::KeyPress (juce::KeyPress::returnKey));
    centreDialogInEditor (*window);
    // The result is ignored, and the framework deletes the window when it is dismissed.
    window->enterModalState (true, nullptr, true);

    // Closes itself unless the user has already dismissed it.
    juce::Timer::callAfterDelay (messageLifetimeMs, [message = juce::Component::SafePointer<juce::AlertWindow> (window)]
    {
        // Once the user's dismissal has deleted the window, the safe pointer is null and the timer
        // does nothing. Otherwise cancelResult closes the window, which then deletes it.
        if (message != nullptr)
            message->exitModalState (cancelResult);
    });
}

void MenuBar::centreDialogInEditor (juce::AlertWindow& window)
{
    // The dialog centres on the editor that contains the bar. Without one, it centres on the bar's
    // top-level window.
    juce::Component* reference = findParentComponentOfClass<juce::AudioProcessorEditor>();

    if (reference == nullptr)
        reference = getTopLevelComponent();

    // Never wider than the window made itself, at least a little tall, and
    // never larger than the editor it stands over.
    const auto area = reference->getScreenBounds();
    // With a 400 x 120 window over a 600 x 300 editor, the size becomes 400 x 175. Over a 300 x
    // 150 editor it becomes 300 x 150.
    const auto width = juce::jmin (window.getWidth(), area.getWidth());
    const auto height = juce::jmin (juce::jmax (window.getHeight(), minimumDialogHeight), area.getHeight());

    // The window is resized in place first, then centreAroundComponent moves it over the
    // reference.
    window.setBounds (window.getX(), window.getY(), width, height);
    window.centreAroundComponent (reference, width, height);
}
