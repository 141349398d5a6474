#include "tests/support/PreparedProcessor.h"

#include <gtest/gtest.h>

#include <limits>

// A host can send a normalised value that is NaN or infinite, and the
// framework takes it as it is. Such a value changes nothing: the parameter
// keeps its value, the chain renders as before and a saved state holds only
// numbers.

namespace
{
    // What the framework's VST3 client does with a host's value: set it, then
    // tell the parameter's listeners.
    void sendAsHost (juce::RangedAudioParameter& parameter, float normalised)
    {
        static_cast<juce::AudioProcessorParameter&> (parameter).setValue (normalised);
        parameter.sendValueChangedMessageToListeners (normalised);
    }

    // The same noise through both processors gives the same samples.
    void expectSameRendering (VellicorAudioProcessor& processor, VellicorAudioProcessor& reference)
    {
        auto heard = makeNoise (2, 1024, 0.5f);
        auto expected = heard;
        renderInBlocks (processor, heard, 256);
        renderInBlocks (reference, expected, 256);

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < heard.getNumSamples(); ++i)
                ASSERT_EQ (heard.getSample (channel, i), expected.getSample (channel, i)) << "channel " << channel << ", sample " << i;
    }

    // Away from every default, and Power on so that the chain is heard.
    const Settings settings { { ParameterIds::mode, 2.0f },  { ParameterIds::tight, -5.0f }, { ParameterIds::body, 7.0f },
                              { ParameterIds::bite, 9.0f },  { ParameterIds::fizz, -3.0f },  { ParameterIds::air, 6.0f },
                              { ParameterIds::width, 80.0f }, { ParameterIds::room, 45.0f },  { ParameterIds::mix, 90.0f },
                              { ParameterIds::output, -2.0f } };
}

TEST (NonFiniteParameterValues, ChangeNoParameterNoSoundAndNoSavedValue)
{
    constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
    constexpr float infinity = std::numeric_limits<float>::infinity();

    for (const auto* id : ParameterIds::inHostOrder)
        for (const auto bad : { notANumber, infinity, -infinity })
        {
            SCOPED_TRACE (testing::Message() << id << " sent " << (std::isnan (bad) ? "NaN" : bad > 0 ? "+infinity" : "-infinity"));
            auto processor = makePreparedProcessor (48000.0, settings);
            auto untouched = makePreparedProcessor (48000.0, settings);
            auto* parameter = processor->parameters.getParameter (id);
            ASSERT_NE (parameter, nullptr);

            const auto plainBefore = processor->getParameterValue (id);
            const auto normalisedBefore = parameter->getValue();
            sendAsHost (*parameter, bad);

            EXPECT_EQ (processor->getParameterValue (id), plainBefore);
            EXPECT_EQ (parameter->getValue(), normalisedBefore);

            expectSameRendering (*processor, *untouched);

            juce::MemoryBlock saved, savedUntouched;
            processor->getStateInformation (saved);
            const auto xml = juce::AudioProcessor::getXmlFromBinary (saved.getData(), static_cast<int> (saved.getSize()));
            ASSERT_NE (xml, nullptr);
            for (const auto* param : xml->getChildWithTagNameIterator ("PARAM"))
                EXPECT_EQ (param->getDoubleAttribute ("value"), untouched->getParameterValue (param->getStringAttribute ("id")))
                    << param->getStringAttribute ("id") << " saved as " << param->getStringAttribute ("value");
        }
}

TEST (NonFiniteParameterValues, LeaveTheParameterReadyForTheNextOrdinaryValue)
{
    auto processor = makePreparedProcessor (48000.0);
    auto* room = processor->parameters.getParameter (ParameterIds::room);

    sendAsHost (*room, std::numeric_limits<float>::quiet_NaN());
    sendAsHost (*room, 0.8f);

    EXPECT_FLOAT_EQ (processor->getParameterValue (ParameterIds::room), 80.0f);
    EXPECT_FLOAT_EQ (room->getValue(), 0.8f);
}

TEST (NonFiniteParameterValues, NeverReachTheChainEvenWrittenStraightIntoTheRawValues)
{
    // Whatever writes the tree's raw values directly, the chain keeps each
    // setting's last finite value.
    for (const auto* id : ParameterIds::inHostOrder)
    {
        SCOPED_TRACE (id);
        auto processor = makePreparedProcessor (48000.0, settings);
        auto untouched = makePreparedProcessor (48000.0, settings);
        processor->parameters.getRawParameterValue (id)->store (std::numeric_limits<float>::quiet_NaN());

        expectSameRendering (*processor, *untouched);
    }
}
