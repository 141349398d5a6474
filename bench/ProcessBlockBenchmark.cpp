#include "bench/ChainFloor.h"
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
// setting moving each block, beside the floor of unavoidable work. Counters:
//   xRealtime  seconds of audio processed per second of one core
//   xFloor     processBlock's time over the floor's for the same samples,
//              measured in alternating rounds so that both see the same
//              machine load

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

    // One round of blocks through the floor, each from the same input.
    void runFloorRound (ChainFloor& floor, juce::AudioBuffer<float>& buffer, const juce::AudioBuffer<float>& input)
    {
        for (int block = 0; block < blocksPerRound; ++block)
        {
            buffer.makeCopyOf (input, true);
            floor.process (buffer);
            benchmark::DoNotOptimize (buffer.getReadPointer (0));
        }
    }

    void chainFloor (benchmark::State& state)
    {
        const auto blockSize = static_cast<int> (state.range (0));
        ChainFloor floor (sampleRate);
        const auto input = makeGuitarLikeInput (blockSize);
        auto buffer = input;
        double seconds = 0.0;

        for (auto _ : state)
        {
            const auto start = Clock::now();
            runFloorRound (floor, buffer, input);
            const auto round = secondsBetween (start, Clock::now());
            state.SetIterationTime (round);
            seconds += round;
        }

        reportRealtimeFactor (state, blockSize, seconds);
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

    void processBlock (benchmark::State& state, bool settingsMove)
    {
        const auto blockSize = static_cast<int> (state.range (0));

        auto processor = std::make_unique<VellicorAudioProcessor>();
        processor->setRateAndBufferSizeDetails (sampleRate, blockSize);
        processor->prepareToPlay (sampleRate, blockSize);
        ChainFloor floor (sampleRate);

        // Written straight into the raw values, where a host's automation ends
        // up, so that only processBlock's own work is timed.
        std::array<std::atomic<float>*, movingSettings.size()> rawValues {};
        for (size_t i = 0; i < movingSettings.size(); ++i)
            rawValues[i] = processor->parameters.getRawParameterValue (movingSettings[i].id);

        const auto input = makeGuitarLikeInput (blockSize);
        auto buffer = input;
        juce::MidiBuffer midi;
        bool useSecond = false;
        double blockSeconds = 0.0, floorSeconds = 0.0;

        for (auto _ : state)
        {
            const auto floorStart = Clock::now();
            runFloorRound (floor, buffer, input);

            const auto blockStart = Clock::now();
            for (int block = 0; block < blocksPerRound; ++block)
            {
                if (settingsMove)
                {
                    useSecond = ! useSecond;
                    for (size_t i = 0; i < movingSettings.size(); ++i)
                        rawValues[i]->store (useSecond ? movingSettings[i].second : movingSettings[i].first);
                }

                buffer.makeCopyOf (input, true);
                processor->processBlock (buffer, midi);
                benchmark::DoNotOptimize (buffer.getReadPointer (0));
            }
            const auto end = Clock::now();

            const auto round = secondsBetween (blockStart, end);
            state.SetIterationTime (round);
            blockSeconds += round;
            floorSeconds += secondsBetween (floorStart, blockStart);
        }

        reportRealtimeFactor (state, blockSize, blockSeconds);
        state.counters["xFloor"] = blockSeconds / floorSeconds;
    }

    void processBlockSteadySettings (benchmark::State& state)     { processBlock (state, false); }
    void processBlockEverySettingMoving (benchmark::State& state) { processBlock (state, true); }
}

// Times are per round of 32 blocks.
BENCHMARK (chainFloor)->Arg (64)->Arg (512)->UseManualTime();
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
