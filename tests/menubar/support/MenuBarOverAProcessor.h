#pragma once

#include "processor/VellicorAudioProcessor.h"
#include "tests/menubar/support/MenuBarHost.h"
#include "tests/menubar/support/OpenWindows.h"
#include "tests/support/ScopedConfigFolder.h"

#include <gtest/gtest.h>

#include <memory>

// The preset button's text for a shown name: the name, two spaces and a
// small down-pointing triangle.
inline juce::String shownOnPresetButton (const juce::String& name)
{
    return name + juce::String (juce::CharPointer_UTF8 ("  \xe2\x96\xbe"));
}

// A menu bar in an editor-like window over a real processor, whose user
// presets and preferences are files in a folder of their own. Whatever
// windows a test leaves open are closed after it.
struct MenuBarOverAProcessor : ::testing::Test
{
    ScopedConfigFolder config;
    VellicorAudioProcessor processor;
    std::unique_ptr<MenuBarHost> host = std::make_unique<MenuBarHost> (processor, &processor);
    MenuBar& bar = host->bar;

    void TearDown() override { OpenWindows::closeAll(); }

    juce::String label() const { return bar.getPresetButton().getDisplayText(); }
};
