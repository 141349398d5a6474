/*
 * Checks that state saved by one instance's component restores the same settings into a second,
 * fresh instance. The settings reach the first instance with a processed block of silence, and its
 * component writes them to a memory stream. The second instance reads that stream through its
 * component and then its controller, and its parameters are compared with the smoke settings.
 */
#include "tests/windows/SmokeRender.h"
#include "tests/windows/support/SmokeSettingChanges.h"
#include "tests/windows/support/SmokeTestEnvironment.h"

#include <public.sdk/source/common/memorystream.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Steinberg;

TEST (WindowsModule, AStateSavedByOneInstanceRestoresItsSettingsIntoAnother)
{
    const auto& module = SmokeTestEnvironment::module();

    PluginInstance first (module);
    ASSERT_TRUE (first.isValid());
    ASSERT_TRUE (first.activateStereo (SmokeRender::sampleRate, SmokeRender::blockSize));

    // The settings arrive with a block, as automation does.
    auto changes = smokeSettingChanges (first);
    std::vector<float> silence (SmokeRender::blockSize), left (SmokeRender::blockSize), right (SmokeRender::blockSize);
    float* inputs[] { silence.data(), silence.data() };
    float* outputs[] { left.data(), right.data() };
    // The block has to run before getState, because the settings reach the component only with a
    // block.
    ASSERT_TRUE (first.processStereo (inputs, outputs, SmokeRender::blockSize, &changes));

    MemoryStream state;
    ASSERT_EQ (first.component->getState (&state), kResultOk);

    PluginInstance second (module);
    ASSERT_TRUE (second.isValid());

    for (const auto& setting : SmokeRender::settings)
    {
        const auto id = second.findParameter (setting.name);
        ASSERT_TRUE (id.has_value()) << setting.name;
        // This makes sure the later comparison proves something: if a fresh instance already held
        // a saved value, its restore could not be told apart from doing nothing.
        ASSERT_GT (std::abs (second.controller->getParamNormalized (*id) - setting.normalised()), 1.0e-3)
            << setting.name << " already holds the saved value before the restore";
    }

    // The host hands the chunk to the component, then to the controller
    // (whose answer hosts ignore: the framework's says "not implemented" even
    // as it takes the values over).
    state.seek (0, IBStream::kIBSeekSet, nullptr);
    ASSERT_EQ (second.component->setState (&state), kResultOk);
    // The stream is rewound again because the component's read moved its position, and the
    // controller must read the chunk from the start.
    state.seek (0, IBStream::kIBSeekSet, nullptr);
    second.controller->setComponentState (&state);

    for (const auto& setting : SmokeRender::settings)
        EXPECT_NEAR (second.controller->getParamNormalized (*second.findParameter (setting.name)), setting.normalised(), 1.0e-6)
            << setting.name;
}
