#include "editor/VellicorAudioProcessorEditor.h"
#include "editor/VellicorGUI.h"
#include "processor/VellicorAudioProcessor.h"
#include "tests/support/PreparedProcessor.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

// The panel repaints in full every 33 ms. This times a full repaint of the
// whole editor, menu bar included, through the software renderer, at the
// size the editor opens at on a 1080-line screen and at its largest.
// Counters:
//   msPerRepaint     milliseconds per repaint
//   percentOfPeriod  that time as a share of the 33 ms refresh period
//
// It paints as the Linux window's peer does: into one image kept between
// repaints, ARGB as on a local X display with shared memory, whose repainted
// area is cleared first, with the editor at the image's origin. A 33 ms
// refresh invalidates only the panel, so the whole editor is an upper bound.

namespace
{
    constexpr double refreshPeriodMs = 33.0;

    VellicorGUI& panelOf (juce::Component& editor)
    {
        for (auto* child : editor.getChildren())
            if (auto* panel = dynamic_cast<VellicorGUI*> (child))
                return *panel;

        std::abort();
    }

    void editorRepaint (benchmark::State& state, int width, int height)
    {
        // Noise up to full scale, so that the meters light most of their
        // segments and the clip light shows.
        auto processor = makePreparedProcessor (48000.0);
        auto noise = makeNoise (2, 512, 1.0f);
        render (*processor, noise);

        std::unique_ptr<juce::AudioProcessorEditor> editor (processor->createEditorIfNeeded());
        editor->setSize (width, height);

        // The button of the current mode shows as selected, as the panel's
        // first refresh leaves it.
        auto& panel = panelOf (*editor);
        const auto mode = processor->getModeIndex();
        panel.cleanButton.setToggleState (mode == 0, juce::dontSendNotification);
        panel.rockButton.setToggleState (mode == 1, juce::dontSendNotification);
        panel.modernButton.setToggleState (mode == 2, juce::dontSendNotification);

        // The editor is the window's content, at its origin.
        const auto area = editor->getLocalBounds();
        // The peer rounds its image up to whole 32-pixel blocks.
        juce::Image image (juce::Image::ARGB, (area.getWidth() + 31) & ~31, (area.getHeight() + 31) & ~31,
                           false, juce::SoftwareImageType());

        double totalMs = 0.0;

        for (auto _ : state)
        {
            const auto start = std::chrono::steady_clock::now();
            {
                image.clear (area);
                auto context = editor->getLookAndFeel().createGraphicsContext (image, {},
                                                                              juce::RectangleList<int> (area));
                juce::Graphics g (*context);
                editor->paintEntireComponent (g, true);
            }
            totalMs += std::chrono::duration<double, std::milli> (std::chrono::steady_clock::now() - start).count();
            benchmark::DoNotOptimize (image.getPixelAt (area.getCentreX(), area.getCentreY()));
        }

        processor->editorBeingDeleted (editor.get());

        const auto msPerRepaint = totalMs / (double) state.iterations();
        state.counters["msPerRepaint"] = msPerRepaint;
        state.counters["percentOfPeriod"] = 100.0 * msPerRepaint / refreshPeriodMs;
    }
}

BENCHMARK_CAPTURE (editorRepaint, 1256x780, 1256, 780)->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (editorRepaint, 1700x1056, 1700, 1056)->Unit (benchmark::kMillisecond);
