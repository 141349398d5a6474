/*
 * Checks how the processor tracks its current preset: the stored name, whether it is a user
 * preset, and the display name, which gains " *" once a parameter moves after a load or save. The
 * fixture pairs a ScopedConfigFolder with a processor. The table test builds a fresh pair for
 * every row, starting each from an unmarked user preset "Start", so no row sees what an earlier
 * one did. The remaining tests show that every host parameter can mark a factory load, that an
 * unchanged value counts only on its first notification, and that changes made while a preset or
 * host state is being applied leave no mark.
 */
#include "tests/support/ParameterChangeProbe.h"
#include "tests/support/ProcessorSnapshot.h"
#include "tests/support/ScopedConfigFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
    // Members are built in declaration order and destroyed in reverse, so config exists before the
    // processor is constructed and outlives it.
    struct CurrentPresetState : ::testing::Test
    {
        ScopedConfigFolder config;
        VellicorAudioProcessor processor;

        // Checks all three getters together, because a transition can get the name right while
        // leaving the user flag or the mark behind.
        void expectCurrent (const juce::String& name, bool isUser, const juce::String& displayName)
        {
            EXPECT_EQ (processor.getCurrentPresetName(), name);
            EXPECT_EQ (processor.isCurrentPresetUser(), isUser);
            EXPECT_EQ (processor.getCurrentPresetDisplayName(), displayName);
        }
    };
}

// "Presets" with no user flag and no mark is also what reset and deleting the current preset
// return to.
TEST_F (CurrentPresetState, ANewProcessorShowsPresetsAsNoUserPreset)
{
    expectCurrent ("Presets", false, "Presets");
}

TEST_F (CurrentPresetState, EachOperationSetsTheCurrentPresetAsItsTableSays)
{
    struct Transition
    {
        const char* name;
        std::function<void (VellicorAudioProcessor&)> action;
        juce::String expectedName;
        bool expectedUser;
        juce::String expectedDisplay;
    };

    // Read each row as action, then expected name, user flag and display. Loading "Other" clears
    // the user flag of false and the mark of true that were set just before it. Renaming clears
    // the mark that changing tight set on "Old". Deleting a preset other than the current one
    // leaves "Kept" and its mark as they were. An empty stored name shows as "Presets" but keeps
    // the user flag and the mark. A name of blanks is shown as it is.
    const Transition transitions[] {
        { "factory preset applied",   [] (auto& p) { p.loadFactoryPreset ("Rock Stack"); },  "Rock Stack", false, "Rock Stack" },
        { "user preset saved",        [] (auto& p) { p.saveUserPreset ("Mine"); },            "Mine",       true,  "Mine" },
        { "user preset loaded",       [] (auto& p) { p.saveUserPreset ("Other");
                                                     p.setCurrentPresetInfo ("x", false, true);
                                                     p.loadUserPreset ("Other"); },           "Other",      true,  "Other" },
        { "current preset renamed",   [] (auto& p) { p.saveUserPreset ("Old");
                                                     p.setParameterValue (ParameterIds::tight, 1.0f);
                                                     p.renameUserPreset ("Old", "New"); },    "New",        true,  "New" },
        { "current preset deleted",   [] (auto& p) { p.saveUserPreset ("Gone");
                                                     p.deleteUserPreset ("Gone"); },          "Presets",    false, "Presets" },
        { "another preset deleted",   [] (auto& p) { p.saveUserPreset ("Another");
                                                     p.saveUserPreset ("Kept");
                                                     p.setParameterValue (ParameterIds::tight, 1.0f);
                                                     p.deleteUserPreset ("Another"); },       "Kept",       true,  "Kept *" },
        { "parameter changed",        [] (auto& p) { p.setParameterValue (ParameterIds::mix, 10.0f); },
                                                                                              "Start",      true,  "Start *" },
        { "empty name stored",        [] (auto& p) { p.setCurrentPresetInfo ("", true, true); },
                                                                                              "Presets",    true,  "Presets *" },
        { "blank name kept as is",    [] (auto& p) { p.setCurrentPresetInfo ("   ", false, false); },
                                                                                              "   ",        false, "   " },
        { "reset",                    [] (auto& p) { p.resetCurrentPresetInfo(); },           "Presets",    false, "Presets" },
    };

    // A new store and processor for each row, with the store declared first, so presets saved by
    // one row are gone before the next.
    for (const auto& t : transitions)
    {
        SCOPED_TRACE (t.name);
        const ScopedConfigFolder freshStore;
        VellicorAudioProcessor fresh;
        // Starting unmarked means that a row expecting " *" proves its own action set the mark.
        fresh.setCurrentPresetInfo ("Start", true, false);

        t.action (fresh);

        EXPECT_EQ (fresh.getCurrentPresetName(), t.expectedName);
        EXPECT_EQ (fresh.isCurrentPresetUser(), t.expectedUser);
        EXPECT_EQ (fresh.getCurrentPresetDisplayName(), t.expectedDisplay);
    }
}

TEST_F (CurrentPresetState, AnyParameterChangeAfterAFactoryLoadMarksThePresetModified)
{
    // Rock Stack is reloaded on every pass to clear the mark that the previous parameter left.
    for (auto* id : ParameterIds::inHostOrder)
    {
        SCOPED_TRACE (id);
        processor.loadFactoryPreset ("Rock Stack");
        ASSERT_EQ (processor.getCurrentPresetDisplayName(), "Rock Stack");

        const auto& range = processor.parameters.getParameter (id)->getNormalisableRange();
        const auto current = processor.getParameterValue (id);
        // Moves the value to the end of its range, or to the start when it already sits at the
        // end, so every parameter really changes.
        processor.setParameterValue (id, current == range.end ? range.start : range.end);

        EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Rock Stack *");
    }
}

TEST_F (CurrentPresetState, OnlyTheFirstNotificationOfAnUnchangedValueCounts)
{
    // The parameter tree passes on each parameter's first notification even
    // when the value is the one it already has; after that, only changes.
    processor.setParameterValue (ParameterIds::tight, 3.0f);
    // 3.0 is tight's default, as the Amp Finish row shows, yet this first notification still marks
    // the preset.
    EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Presets *");

    processor.resetCurrentPresetInfo();
    processor.setParameterValue (ParameterIds::tight, 3.0f);
    // After a reset, the same 3.0 is no longer a first notification, so it leaves no mark.
    EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Presets");

    processor.setParameterValue (ParameterIds::tight, 3.5f);
    EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Presets *");
}

TEST_F (CurrentPresetState, ChangesMadeWhileAPresetOrStateIsAppliedDoNotMarkIt)
{
    // Fuzz Tamer's values differ from those of Dark 4x12, loaded on this processor, and from the
    // defaults in "Saved", so applying the state moves parameters.
    juce::MemoryBlock savedState;
    {
        VellicorAudioProcessor source;
        source.loadFactoryPreset ("Fuzz Tamer");
        source.getStateInformation (savedState);
    }
    ASSERT_TRUE (processor.saveUserPreset ("Saved"));
    processor.loadFactoryPreset ("Dark 4x12");

    const std::pair<const char*, std::function<void()>> applications[] {
        { "factory preset", [this] { processor.loadFactoryPreset ("Modern Chugs"); } },
        { "user preset",    [this] { processor.loadUserPreset ("Saved"); } },
        { "host state",     [this, &savedState] { processor.setStateInformation (savedState.getData(), (int) savedState.getSize()); } },
    };

    for (const auto& [name, apply] : applications)
    {
        SCOPED_TRACE (name);
        // An unmarked starting point for each application, so a mark left behind by the previous
        // one can't hide or fake a result.
        processor.setCurrentPresetInfo ("Before", false, false);

        // What the menu bar would show at each change, while host automation
        // of "room" arrives in the middle of the application.
        juce::StringArray shown;
        bool automated = false;
        // Runs on each parameter change during the application. std::exchange returns the old flag
        // and sets it to true, so only the first change writes 66 to room, which raises a further
        // change in the middle of the application.
        ParameterChangeProbe probe (processor, [&] (const juce::String&)
        {
            shown.addIfNotAlreadyThere (processor.getCurrentPresetDisplayName());

            if (! std::exchange (automated, true))
                processor.setParameterValue (ParameterIds::room, 66.0f);
        });

        apply();

        // More than one change shows that the application moved parameters and that the injected
        // room change went through.
        EXPECT_GT (probe.changes, 1);
        EXPECT_FALSE (shown.joinIntoString ("|").contains ("*")) << shown.joinIntoString ("|");

        // Adding 1 to room's current value always changes it, which shows that marking works again
        // once the application has ended.
        processor.setParameterValue (ParameterIds::room, processor.getParameterValue (ParameterIds::room) + 1.0f);
        EXPECT_TRUE (processor.getCurrentPresetDisplayName().endsWith (" *"));
    }
}
