#pragma once

#include "editor/VellicorGUI.h"
#include "processor/ProductInfo.h"
#include "processor/VellicorAudioProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>

// The plug-in's editor window: a strip along the top for the menu bar and the
// control panel below it. It sizes itself once, from the user area of the
// display it opens on; after that the host resizes it within limits and at a
// fixed aspect ratio. It draws nothing itself.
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

    // Hands a display-resolution mode (0 automatic, 1 low, 2 medium, 3 high)
    // to the panel and repaints it; any other value is ignored.
    void applyGraphicsMode (int mode);

private:
    void updateEditorSize();
    juce::Rectangle<int> getDefaultEditorBounds() const;

    // The menu bar, which joins the editor after the panel, reaches the
    // presets through it; until then nothing reads it.
    [[maybe_unused]] VellicorAudioProcessor& audioProcessor;
    ProductInfo productInfo;
    VellicorGUI gui;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VellicorAudioProcessorEditor)
};
