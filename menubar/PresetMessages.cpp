/*
 * Builds the confirmation questions and success messages about user presets, each wrapping the
 * preset name in quotes through one helper.
 */
#include "menubar/PresetMessages.h"

namespace
{
    juce::String quoted (const juce::String& name)
    {
        // Quotes inside the name are not escaped, so a name containing one shows it as it is.
        return "\"" + name + "\"";
    }
}

juce::String PresetMessages::deleteQuestion (const juce::String& name)
{
    return "Are you sure you want to delete " + quoted (name) + "?";
}

juce::String PresetMessages::overwriteQuestion (const juce::String& name)
{
    return "A preset named " + quoted (name) + " already exists.\nDo you want to overwrite it?";
}

juce::String PresetMessages::saved (const juce::String& name)
{
    return "Preset " + quoted (name) + " has been saved.";
}

juce::String PresetMessages::deleted (const juce::String& name)
{
    return "Preset " + quoted (name) + " has been deleted.";
}

juce::String PresetMessages::renamed (const juce::String& oldName, const juce::String& newName)
{
    return "Preset " + quoted (oldName) + " was renamed to " + quoted (newName) + ".";
}
