#include "menubar/PresetNaming.h"
#include "presets/PresetNameSanitiser.h"

#include <set>

namespace
{
    // The listed names in the forms the rules compare, for the searches that
    // try many candidates against one list: thousands of user presets must
    // not cost millions of comparisons.
    class TakenNames
    {
    public:
        explicit TakenNames (const juce::StringArray& listedNames)
        {
            for (const auto& listed : listedNames)
            {
                names.insert (listed.toLowerCase());
                fileNames.insert (sanitisePresetName (listed).toLowerCase());
            }
        }

        bool contains (const juce::String& name) const
        {
            const auto trimmed = name.trim();
            return names.count (trimmed.toLowerCase()) > 0
                || fileNames.count (sanitisePresetName (trimmed).toLowerCase()) > 0;
        }

    private:
        std::set<juce::String> names, fileNames;
    };
}

bool PresetNaming::nameTheSamePreset (const juce::String& a, const juce::String& b)
{
    return sanitisePresetName (a).equalsIgnoreCase (sanitisePresetName (b));
}

bool PresetNaming::shareAFile (const juce::String& a, const juce::String& b)
{
    const auto fileA = sanitisePresetName (a);
    const auto fileB = sanitisePresetName (b);
    return juce::File::areFileNamesCaseSensitive() ? fileA == fileB : fileA.equalsIgnoreCase (fileB);
}

std::optional<juce::String> PresetNaming::findTakenPreset (const juce::StringArray& listedNames, const juce::String& name)
{
    const auto trimmed = name.trim();

    // A listed name that equals the typed one comes first, so the question
    // names the preset the user sees in the menu.
    for (const auto& listed : listedNames)
        if (listed.equalsIgnoreCase (trimmed))
            return listed;

    for (const auto& listed : listedNames)
        if (nameTheSamePreset (listed, trimmed))
            return listed;

    return std::nullopt;
}

juce::String PresetNaming::makeUniqueName (const juce::String& base, const juce::StringArray& listedNames)
{
    const TakenNames taken (listedNames);

    if (! taken.contains (base))
        return base;

    for (int number = 1; number < 10000; ++number)
    {
        const auto candidate = base + juce::String (number);

        if (! taken.contains (candidate))
            return candidate;
    }

    return base + "_New";
}

juce::String PresetNaming::makeBackupName (const juce::String& name, const juce::StringArray& listedNames)
{
    const TakenNames taken (listedNames);
    const auto base = name + "__backup";
    auto candidate = base;

    for (int number = 1; taken.contains (candidate); ++number)
        candidate = base + juce::String (number);

    return candidate;
}

juce::String PresetNaming::makeDefaultSaveName (bool currentIsUser, const juce::String& currentName,
                                                const juce::StringArray& listedNames)
{
    if (currentIsUser && currentName.trim().isNotEmpty())
        return currentName.trim();

    return makeUniqueName (defaultBaseName, listedNames);
}
