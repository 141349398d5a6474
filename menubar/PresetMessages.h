#pragma once

#include <juce_core/juce_core.h>

// The texts of the preset questions and of the messages that report a
// success. Names stand between straight double quotes.
namespace PresetMessages
{
    juce::String deleteQuestion (const juce::String& name);
    juce::String overwriteQuestion (const juce::String& name);

    inline constexpr const char* successTitle = "Success";
    juce::String saved (const juce::String& name);
    juce::String deleted (const juce::String& name);
    juce::String renamed (const juce::String& oldName, const juce::String& newName);
}
