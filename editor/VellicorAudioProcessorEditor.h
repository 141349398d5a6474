#pragma once

#include "editor/VellicorGUI.h"
#include "menubar/MenuBar.h"
#include "menubar/UserPreferences.h"
#include "processor/ProductInfo.h"
#include "processor/VellicorAudioProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>

// The plug-in's editor window: the menu bar in a strip along the top and the
// control panel below it. It sizes itself once, from the user area of the
// display it opens on; after that the host resizes it within limits and at a
// fixed aspect ratio. It hands the display-resolution mode to the panel: the
// one saved in preferences.xml when it opens, then each one picked in the
// menu bar. It draws nothing itself.
class VellicorAudioProcessorEditor : public juce::AudioProcessorEditor
{
public:
    explicit VellicorAudioProcessorEditor (VellicorAudioProcessor& p);
    ~VellicorAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    // The part of the display holding the component that is not covered by
    // task bars and the like; the primary display, or all displays together,
    // when no display holds it.
    static juce::Rectangle<int> getDisplayUserArea (const juce::Component& component);

    // Hands a display-resolution mode to the panel and repaints it; a value
    // outside the four modes changes nothing. The menu bar's resolution
    // callback lands here.
    void applyGraphicsMode (MenuBar::ResolutionMode mode);

private:
    void updateEditorSize();
    juce::Rectangle<int> getDefaultEditorBounds() const;
    void applySavedGraphicsMode();

    // Built in this order and destroyed in reverse: the preferences first,
    // then the menu bar, whose callback reaches the panel, then the panel.
    VellicorAudioProcessor& audioProcessor;
    ProductInfo productInfo;
    VellicorGUI gui;
    MenuBar menuBar;
    UserPreferences preferences;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VellicorAudioProcessorEditor)
};
