#include "bench/StraightforwardChain.h"
#include "processor/ParameterIds.h"
#include "processor/VellicorAudioProcessor.h"
#include "tests/support/ScopedConfigFolder.h"

#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

#include <array>
#include <chrono>
#include <memory>
#include <random>

// processBlock at 48 kHz in stereo, with steady settings and with every
// setting moving each block. Counters:
//   xRealtime         seconds of audio processed per second of one core
//   xStraightforward  processBlock's speed-up over the straightforward chain
//                     (one sample, one channel at a time, as it used to run)
//                     on the same input and settings, measured in
//                     alternating rounds so that both see the same machine load

namespace
{
    using Clock = std::chrono::steady_clock;

    constexpr double sampleRate = 48000.0;
    constexpr int blocksPerRound = 32;

    juce::AudioBuffer<float> makeGuitarLikeInput (int blockSize)
    {
        std::mt19937 generator (17);
        std::uniform_real_distribution<float> noise (-0.5f, 0.5f);

        juce::AudioBuffer<float> input (2, blockSize);
        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < blockSize; ++i)
                input.setSample (channel, i, noise (generator));
        return input;
    }

    double secondsBetween (Clock::time_point start, Clock::time_point end)
    {
        return std::chrono::duration<double> (end - start).count();
    }

    void reportRealtimeFactor (benchmark::State& state, int blockSize, double seconds)
    {
        const auto audioSeconds = static_cast<double> (state.iterations()) * blocksPerRound * blockSize / sampleRate;
        state.counters["xRealtime"] = audioSeconds / seconds;
    }

    // Two complete sets of raw values; the moving case swaps between them
    // every block, so every smoother restarts its ramp every block.
    struct RawSetting
    {
        const char* id;
        float first, second;
    };

    constexpr std::array<RawSetting, 11> movingSettings { {
        { ParameterIds::power, 1.0f, 0.0f },   { ParameterIds::mode, 0.0f, 2.0f },
        { ParameterIds::tight, 3.0f, -4.0f },  { ParameterIds::body, 2.5f, -6.0f },
        { ParameterIds::bite, 4.0f, 9.0f },    { ParameterIds::fizz, 4.5f, -3.0f },
        { ParameterIds::air, 1.5f, 6.0f },     { ParameterIds::width, 120.0f, 80.0f },
        { ParameterIds::room, 25.0f, 60.0f },  { ParameterIds::mix, 70.0f, 50.0f },
        { ParameterIds::output, 0.0f, -3.0f },
    } };

    // One round of blocks, each from the same input; with moving settings
    // every block swaps to the other set of raw values first.
    template <typename Process>
    void runRound (Process&& process, juce::AudioBuffer<float>& buffer, const juce::AudioBuffer<float>& input,
                   const std::array<std::atomic<float>*, movingSettings.size()>* rawValues, bool& useSecond)
    {
        for (int block = 0; block < blocksPerRound; ++block)
        {
            if (rawValues != nullptr)
            {
                useSecond = ! useSecond;
                for (size_t i = 0; i < movingSettings.size(); ++i)
                    (*rawValues)[i]->store (useSecond ? movingSettings[i].second : movingSettings[i].first);
            }

            buffer.makeCopyOf (input, true);
            process (buffer);
            benchmark::DoNotOptimize (buffer.getReadPointer (0));
        }
    }

    void processBlock (benchmark::State& state, bool settingsMove)
    {
        const auto blockSize = static_cast<int> (state.range (0));

        auto processor = std::make_unique<VellicorAudioProcessor>();
        processor->setRateAndBufferSizeDetails (sampleRate, blockSize);
        processor->prepareToPlay (sampleRate, blockSize);
        StraightforwardChain straightforward (processor->parameters, sampleRate);

        // Written straight into the raw values, where a host's automation ends
        // up, so that only the chains' own work is timed.
        std::array<std::atomic<float>*, movingSettings.size()> rawValues {};
        for (size_t i = 0; i < movingSettings.size(); ++i)
            rawValues[i] = processor->parameters.getRawParameterValue (movingSettings[i].id);
        const auto* moving = settingsMove ? &rawValues : nullptr;

        const auto input = makeGuitarLikeInput (blockSize);
        auto buffer = input;
        juce::MidiBuffer midi;
        bool processorUsesSecond = false, straightforwardUsesSecond = false;
        double blockSeconds = 0.0, straightforwardSeconds = 0.0;

        for (auto _ : state)
        {
            const auto straightforwardStart = Clock::now();
            runRound ([&] (auto& b) { straightforward.process (b); }, buffer, input, moving, straightforwardUsesSecond);

            const auto blockStart = Clock::now();
            runRound ([&] (auto& b) { processor->processBlock (b, midi); }, buffer, input, moving, processorUsesSecond);
            const auto end = Clock::now();

            const auto round = secondsBetween (blockStart, end);
            state.SetIterationTime (round);
            blockSeconds += round;
            straightforwardSeconds += secondsBetween (straightforwardStart, blockStart);
        }

        reportRealtimeFactor (state, blockSize, blockSeconds);
        state.counters["xStraightforward"] = straightforwardSeconds / blockSeconds;
    }

    void processBlockSteadySettings (benchmark::State& state)     { processBlock (state, false); }
    void processBlockEverySettingMoving (benchmark::State& state) { processBlock (state, true); }
}

// Times are per round of 32 blocks.
BENCHMARK (processBlockSteadySettings)->Arg (64)->Arg (512)->UseManualTime();
BENCHMARK (processBlockEverySettingMoving)->Arg (64)->Arg (512)->UseManualTime();

int main (int argc, char** argv)
{
    // A benchmark run leaves the user's preset folder alone.
    ScopedConfigFolder configFolder;
    // The processor's parameter tree starts a timer, which wants the framework up.
    juce::ScopedJuceInitialiser_GUI framework;

    benchmark::Initialize (&argc, argv);
    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
