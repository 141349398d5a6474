#pragma once

#include "menubar/MenuBar.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <cmath>

// A window standing in for the plug-in's editor: an editor of the given
// processor on the desktop, with a menu bar along its top 9 % as the real
// editor holds it. The bar gets its preset interface, or none.
class MenuBarHost : public juce::AudioProcessorEditor
{
public:
    MenuBarHost (juce::AudioProcessor& processor, PresettableProcessor* presets,
                 int width = 1256, int height = 780)
        : juce::AudioProcessorEditor (processor)
    {
        bar.setPresettableProcessor (presets);
        addAndMakeVisible (bar);
        setSize (width, height);
        setTopLeftPosition (100, 100);
        addToDesktop (0);
        setVisible (true);
    }

    ~MenuBarHost() override
    {
        removeFromDesktop();
    }

    void resized() override
    {
        bar.setBounds (0, 0, getWidth(), (int) std::round ((float) getHeight() * 0.09f));
    }

    MenuBar bar;
};
