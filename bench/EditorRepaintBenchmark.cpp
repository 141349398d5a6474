#include "editor/VellicorAudioProcessorEditor.h"
#include "processor/VellicorAudioProcessor.h"
#include "tests/support/PreparedProcessor.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

// The panel repaints in full every 33 ms. One full repaint of the whole
// editor through the software renderer, at the size it opens at on a
// 1080-line screen and at its largest. Counters:
//   msPerRepaint     milliseconds per full repaint
//   percentOfPeriod  that time as a share of the 33 ms refresh period

namespace
{
    constexpr double refreshPeriodMs = 33.0;

    void editorRepaint (benchmark::State& state, int width, int height)
    {
        // Noise up to full scale, so that the meters light most of their
        // segments and the clip light shows.
        auto processor = makePreparedProcessor (48000.0);
        auto noise = makeNoise (2, 512, 1.0f);
        render (*processor, noise);

        std::unique_ptr<juce::AudioProcessorEditor> editor (processor->createEditorIfNeeded());
        editor->setSize (width, height);
        juce::Image image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());

        double totalMs = 0.0;

        for (auto _ : state)
        {
            const auto start = std::chrono::steady_clock::now();
            {
                juce::Graphics g (image);
                editor->paintEntireComponent (g, true);
            }
            totalMs += std::chrono::duration<double, std::milli> (std::chrono::steady_clock::now() - start).count();
            benchmark::DoNotOptimize (image.getPixelAt (width / 2, height / 2));
        }

        processor->editorBeingDeleted (editor.get());

        const auto msPerRepaint = totalMs / (double) state.iterations();
        state.counters["msPerRepaint"] = msPerRepaint;
        state.counters["percentOfPeriod"] = 100.0 * msPerRepaint / refreshPeriodMs;
    }
}

BENCHMARK_CAPTURE (editorRepaint, 1256x780, 1256, 780)->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (editorRepaint, 1700x1056, 1700, 1056)->Unit (benchmark::kMillisecond);
