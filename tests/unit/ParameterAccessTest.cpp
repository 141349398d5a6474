/*
 * Tests reading and writing parameters by id in plain units, along with getModeIndex and
 * isPowerOn. A write snaps to the parameter's step and clamps to its range. Non-finite values and
 * unknown ids are dropped, and a read reflects a write at once.
 */
#include "processor/VellicorAudioProcessor.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
    struct SetCase
    {
        const char* id;
        float requested;
        float stored;
    };

    // Float parameters snap to 0.01 and clamp to their range, so 3.14159 stores 3.14 and 20 stores
    // tight's top value of 12. Mode rounds to the nearest choice, and power switches on at 0.5.
    const SetCase snapAndClampCases[] {
        { "tight",  20.0f,     12.0f  },
        { "tight",  3.14159f,  3.14f  },
        { "tight",  -12.006f, -12.0f  },
        { "mix",    -5.0f,     0.0f   },
        { "width",  250.0f,    200.0f },
        { "room",   33.335f,   33.34f },
        { "output", -0.004f,   0.0f   },
        { "mode",   1.4f,      1.0f   },
        { "mode",   1.5f,      2.0f   },
        { "mode",   7.0f,      2.0f   },
        { "power",  0.49f,     0.0f   },
        { "power",  0.5f,      1.0f   },
    };
}

TEST (ParameterAccess, SettingAPlainValueSnapsToTheStepAndLimitsToTheRange)
{
    for (const auto& c : snapAndClampCases)
    {
        SCOPED_TRACE (juce::String (c.id) + " <- " + juce::String (c.requested));
        VellicorAudioProcessor processor;
        processor.setParameterValue (c.id, c.requested);
        EXPECT_NEAR (processor.getParameterValue (c.id), c.stored, 1.0e-4f);
    }
}

TEST (ParameterAccess, AnUnknownIdReadsZeroAndIsIgnoredWhenWritten)
{
    VellicorAudioProcessor processor;
    juce::Array<float> before;
    // These are the normalised values of every parameter, kept to show that neither the unknown id
    // nor the empty one touched any of them.
    for (auto* p : processor.getParameters())
        before.add (p->getValue());

    EXPECT_EQ (processor.getParameterValue ("volume"), 0.0f);
    processor.setParameterValue ("volume", 5.0f);
    processor.setParameterValue ("", 5.0f);

    for (int i = 0; i < before.size(); ++i)
        EXPECT_EQ (processor.getParameters()[i]->getValue(), before[i]);
}

TEST (ParameterAccess, AValueThatIsNotANumberNeverReachesAParameter)
{
    VellicorAudioProcessor processor;

    for (auto bad : { std::numeric_limits<float>::quiet_NaN(),
                      std::numeric_limits<float>::infinity(),
                      -std::numeric_limits<float>::infinity() })
    {
        processor.setParameterValue ("tight", bad);
        processor.setParameterValue ("mode", bad);
        // Tight keeps its default of 3 and mode its default index of 1, whichever of the three
        // values was sent.
        EXPECT_FLOAT_EQ (processor.getParameterValue ("tight"), 3.0f);
        EXPECT_EQ (processor.getModeIndex(), 1);
    }
}

TEST (ParameterAccess, ModeIndexFollowsEveryChoice)
{
    VellicorAudioProcessor processor;
    EXPECT_EQ (processor.getModeIndex(), 1);

    // The sequence ends back at 0, so a move down is checked as well as a move up.
    for (int index : { 0, 1, 2, 0 })
    {
        processor.setParameterValue ("mode", (float) index);
        EXPECT_EQ (processor.getModeIndex(), index);
    }
}

TEST (ParameterAccess, PowerSwitchesAtOnceOnTheCallingThread)
{
    VellicorAudioProcessor processor;
    EXPECT_TRUE (processor.isPowerOn());

    // Nothing runs between the write and the read, so isPowerOn must see the new value straight
    // after the call.
    processor.setParameterValue ("power", 0.0f);
    EXPECT_FALSE (processor.isPowerOn());

    processor.setParameterValue ("power", 1.0f);
    EXPECT_TRUE (processor.isPowerOn());
}

TEST (ParameterAccess, HostSetValuesAtTheThresholdCountAsOn)
{
    VellicorAudioProcessor processor;
    auto* power = processor.parameters.getParameter ("power");

    // A host can hand the switch any normalised value; the raw value the
    // accessor reads is what the bool parameter makes of it.
    power->setValueNotifyingHost (0.49f);
    EXPECT_FALSE (processor.isPowerOn());
    power->setValueNotifyingHost (0.5f);
    EXPECT_TRUE (processor.isPowerOn());
}
