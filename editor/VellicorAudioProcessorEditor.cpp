#include "editor/VellicorAudioProcessorEditor.h"

#include "editor/EditorSizing.h"

VellicorAudioProcessorEditor::VellicorAudioProcessorEditor (VellicorAudioProcessor& p)
    : juce::AudioProcessorEditor (p),
      audioProcessor (p),
      gui (p)
{
    menuBar.setPresettableProcessor (&audioProcessor);
    menuBar.setResolutionModeCallback ([this] (MenuBar::ResolutionMode mode) { applyGraphicsMode (mode); });

    addAndMakeVisible (gui);
    addAndMakeVisible (menuBar);

    applySavedGraphicsMode();
    updateEditorSize();
}

VellicorAudioProcessorEditor::~VellicorAudioProcessorEditor() = default;

void VellicorAudioProcessorEditor::paint (juce::Graphics&)
{
}

void VellicorAudioProcessorEditor::resized()
{
    const auto menuBarHeight = EditorSizing::menuBarHeight (productInfo, getHeight());
    menuBar.setBounds (0, 0, getWidth(), menuBarHeight);
    gui.setBounds (0, menuBarHeight, getWidth(), getHeight() - menuBarHeight);
}

juce::Rectangle<int> VellicorAudioProcessorEditor::getDisplayUserArea (const juce::Component& component)
{
    const auto& displays = juce::Desktop::getInstance().getDisplays();

    // While the editor is being built it has neither position nor size, so
    // this asks about an empty rectangle at the origin.
    if (const auto* display = displays.getDisplayForRect (component.getScreenBounds(), false))
        return display->userArea;

    if (const auto* display = displays.getPrimaryDisplay())
        return display->userArea;

    return displays.getRectangleList (true).getBounds();
}

void VellicorAudioProcessorEditor::applySavedGraphicsMode()
{
    const auto mode = DisplayResolution::fromStoredText (preferences.loadGraphicsMode ("auto"));
    applyGraphicsMode (mode);

    // Written back at every opening: the file then always holds a clean
    // mode, and is created when it was missing.
    menuBar.setResolutionMode (mode);
}

void VellicorAudioProcessorEditor::applyGraphicsMode (MenuBar::ResolutionMode mode)
{
    if (! DisplayResolution::isKnownMode (mode))
        return;

    gui.graphicsMode = static_cast<int> (mode);
    gui.repaint();
}

juce::Rectangle<int> VellicorAudioProcessorEditor::getDefaultEditorBounds() const
{
    return EditorSizing::defaultBounds (productInfo, getDisplayUserArea (*this));
}

void VellicorAudioProcessorEditor::updateEditorSize()
{
    const auto bounds = getDefaultEditorBounds();
    const auto limits = EditorSizing::resizeLimits (productInfo, getDisplayUserArea (*this));

    // Differing limits let the host resize the editor; no resize corner of
    // our own is shown.
    setResizeLimits (limits.minimumWidth, limits.minimumHeight, limits.maximumWidth, limits.maximumHeight);
    getConstrainer()->setFixedAspectRatio (EditorSizing::aspectRatio (productInfo));

    // Not through the constrainer: on a display lower than the minimum height
    // the opening size lies below the limits.
    setSize (bounds.getWidth(), bounds.getHeight());
}
