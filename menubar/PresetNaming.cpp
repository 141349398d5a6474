#include "menubar/PresetNaming.h"
#include "presets/ListedPresetLookup.h"
#include "presets/PresetNameSanitiser.h"

#include <set>

namespace
{
    // The listed names in the forms the rules compare, for the searches that
    // try many candidates against one list: thousands of user presets must
    // not cost millions of comparisons. It counts a little more as taken than
    // findPresetSavedOver does: also a name filed as a listed name would be
    // ("Lead Bright!" beside "Lead (Bright)"), which a free name can avoid.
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
            const auto fileName = sanitisePresetName (name).toLowerCase();
            return names.count (name.trim().toLowerCase()) > 0
                || names.count (fileName) > 0
                || fileNames.count (fileName) > 0;
        }

    private:
        std::set<juce::String> names, fileNames;
    };
}

std::optional<juce::String> PresetNaming::findPresetSavedOver (const juce::StringArray& listedNames, const juce::String& name)
{
    const auto index = ::findPresetSavedOver (listedNames, name);
    return index >= 0 ? std::optional<juce::String> (listedNames[index]) : std::nullopt;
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

juce::String PresetNaming::makeDefaultSaveName (bool currentIsUser, const juce::String& currentName,
                                                const juce::StringArray& listedNames)
{
    if (currentIsUser && currentName.trim().isNotEmpty())
        return currentName.trim();

    return makeUniqueName (defaultBaseName, listedNames);
}
