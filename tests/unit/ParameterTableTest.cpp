/*
 * Pins the processor's parameter list as hosts see it: order, ids, names, ranges, defaults, kinds,
 * steps and displayed text, plus the tree that holds them. Each parameterTable row is the
 * expectation for the same index, and ParameterIds::inHostOrder must follow that order too.
 */
#include "processor/ParameterIds.h"
#include "processor/VellicorAudioProcessor.h"

#include <gtest/gtest.h>

namespace
{
    // Each row is one expected parameter in plain units: start and end bound the range, and
    // defaultValue lies within it.
    struct ParameterRow
    {
        const char* id;
        const char* name;
        float start, end, defaultValue;
    };

    // Host order, as hosts list them.
    const ParameterRow parameterTable[] {
        { "power",  "Power",    0.0f,   1.0f,   1.0f },
        { "mode",   "Mode",     0.0f,   2.0f,   1.0f },
        { "tight",  "Tight",  -12.0f,  12.0f,   3.0f },
        { "body",   "Body",   -12.0f,  12.0f,   2.5f },
        { "bite",   "Bite",   -12.0f,  12.0f,   4.0f },
        { "fizz",   "Fizz",   -12.0f,  12.0f,   4.5f },
        { "air",    "Air",    -12.0f,  12.0f,   1.5f },
        { "width",  "Width",    0.0f, 200.0f, 120.0f },
        { "room",   "Room",     0.0f, 100.0f,  25.0f },
        { "mix",    "Mix",      0.0f, 100.0f,  70.0f },
        { "output", "Output", -12.0f,  12.0f,   0.0f },
    };
}

TEST (ParameterTable, ProcessorListsTheElevenParametersInHostOrderWithTheirRangesAndDefaults)
{
    VellicorAudioProcessor processor;
    const auto& list = processor.getParameters();
    // There must be exactly eleven parameters, so an added or removed one fails here before the
    // row checks run.
    ASSERT_EQ (list.size(), 11);

    for (int i = 0; i < 11; ++i)
    {
        const auto& row = parameterTable[i];
        SCOPED_TRACE (row.id);
        auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (list[i]);
        ASSERT_NE (parameter, nullptr);

        EXPECT_EQ (parameter->getParameterID(), row.id);
        EXPECT_EQ (parameter->getName (64), row.name);
        EXPECT_EQ (parameter->getVersionHint(), 1);
        EXPECT_TRUE (parameter->isAutomatable());
        EXPECT_FALSE (parameter->isMetaParameter());
        EXPECT_EQ (parameter->getLabel(), "");

        const auto& range = parameter->getNormalisableRange();
        EXPECT_FLOAT_EQ (range.start, row.start);
        EXPECT_FLOAT_EQ (range.end, row.end);
        // A skew of 1 keeps every range linear, so the normalised default is a plain proportion:
        // tight's 3 in −12..12 is 15 / 24 = 0.625.
        EXPECT_FLOAT_EQ (range.skew, 1.0f);
        EXPECT_FLOAT_EQ (processor.getParameterValue (row.id), row.defaultValue);
        EXPECT_FLOAT_EQ (parameter->getDefaultValue(), range.convertTo0to1 (row.defaultValue));
        EXPECT_STREQ (ParameterIds::inHostOrder[(size_t) i], row.id);
    }
}

TEST (ParameterTable, KindsAndStepsMatchWhatHostsShow)
{
    VellicorAudioProcessor processor;

    EXPECT_NE (dynamic_cast<juce::AudioParameterBool*> (processor.parameters.getParameter ("power")), nullptr);

    auto* mode = dynamic_cast<juce::AudioParameterChoice*> (processor.parameters.getParameter ("mode"));
    ASSERT_NE (mode, nullptr);
    // Index 1 of this list, Rock, is the mode's default.
    EXPECT_EQ (mode->choices, (juce::StringArray { "Clean", "Rock", "Modern" }));

    for (auto* id : { "tight", "body", "bite", "fizz", "air", "width", "room", "mix", "output" })
    {
        SCOPED_TRACE (id);
        auto* parameter = dynamic_cast<juce::AudioParameterFloat*> (processor.parameters.getParameter (id));
        ASSERT_NE (parameter, nullptr);
        EXPECT_FLOAT_EQ (parameter->range.interval, 0.01f);
        EXPECT_FALSE (parameter->range.symmetricSkew);
        // The framework's default text: two decimals, following from the step.
        const auto& asHostSeesIt = static_cast<const juce::AudioProcessorParameter&> (*parameter);
        // For example, body's default of 2.5 must read "2.50".
        EXPECT_EQ (asHostSeesIt.getText (asHostSeesIt.getValue(), 64),
                   juce::String (processor.getParameterValue (id), 2));
    }
}

TEST (ParameterTable, TheTreeIsOfTypeParametersWithoutAnUndoManager)
{
    VellicorAudioProcessor processor;
    // With no undo manager, parameter changes are not recorded for undo.
    EXPECT_EQ (processor.parameters.state.getType().toString(), "PARAMETERS");
    EXPECT_EQ (processor.parameters.undoManager, nullptr);
}
