#include "tests/editor/support/OpenEditor.h"
#include "tests/editor/support/Rendering.h"
#include "tests/support/PreparedProcessor.h"

#include <gtest/gtest.h>

// Renders the whole editor at its smallest, opening and largest sizes with
// the power on and off, with some signal on the meters, and leaves the PNGs
// in the build tree's snapshot folder.
TEST (EditorSnapshots, TheEditorIsRenderedAtItsSmallestOpeningAndLargestSizesWithPowerOnAndOff)
{
    const struct { int width, height; } sizes[] { { 500, 311 }, { 879, 546 }, { 1256, 780 }, { 1700, 1056 } };

    for (const auto powerOn : { true, false })
    {
        for (const auto& size : sizes)
        {
            OpenEditor open;
            open.processor.setParameterValue (ParameterIds::power, powerOn ? 1.0f : 0.0f);
            open.processor.setRateAndBufferSizeDetails (48000.0, 512);
            open.processor.prepareToPlay (48000.0, 512);
            auto signal = makeNoise (2, 512, 0.3f);
            render (open.processor, signal);

            open.editor->setSize (size.width, size.height);
            ASSERT_TRUE (open.waitForRefresh());

            const auto name = juce::String ("editor-") + juce::String (size.width) + "x" + juce::String (size.height)
                              + (powerOn ? "-power-on" : "-power-off");
            const auto file = writeSnapshot (renderComponent (*open.editor), name);
            EXPECT_EQ (decodedSize (file), juce::String (size.width) + " x " + juce::String (size.height)) << name;
        }
    }
}
