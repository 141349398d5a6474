#include "processor/VellicorAudioProcessor.h"

// The five filter pairs that split each channel into bands for the tone stage.
// Their coefficients depend only on the sample rate; the settings act through
// the tone stage's weights.

void VellicorAudioProcessor::updateFilterCoefficients()
{
    using Coefficients = juce::dsp::IIR::Coefficients<float>;
    const auto rate = currentSampleRate;

    // Every filter keeps the coefficient object it was built with; only the
    // values are copied in, so the two filters of a pair never share one.
    const auto assign = [] (ToneFilterPair& pair, const Coefficients::Ptr& design)
    {
        for (auto& filter : pair)
            *filter.coefficients = *design;
    };

    assign (tightFilters, Coefficients::makeLowPass (rate, 180.0f));
    assign (fizzFilters, Coefficients::makeHighPass (rate, 3300.0f));
    assign (bodyFilters, Coefficients::makeBandPass (rate, 340.0f, 0.7f));
    assign (biteFilters, Coefficients::makeBandPass (rate, 2300.0f, 0.8f));
    assign (airFilters, Coefficients::makeHighPass (rate, 5200.0f));
}

void VellicorAudioProcessor::resetDspState()
{
    for (auto* pair : { &tightFilters, &fizzFilters, &bodyFilters, &biteFilters, &airFilters })
        for (auto& filter : *pair)
            filter.reset();

    reverb.reset();
}

float VellicorAudioProcessor::processChannelSample (float x, int filterSet, float tight, float body,
                                                    float bite, float fizz, float air, float room)
{
    const auto set = static_cast<size_t> (juce::jlimit (0, 1, filterSet));
    const auto& weights = toneWeights.follow (tight, body, bite, fizz, air, room);

    ChannelToneStage::Bands bands;
    bands.low = tightFilters[set].processSample (x);
    bands.upper = fizzFilters[set].processSample (x);
    bands.lowMids = bodyFilters[set].processSample (x);
    bands.upperMids = biteFilters[set].processSample (x);
    bands.top = airFilters[set].processSample (x);

    return ChannelToneStage::process (x, bands, weights);
}

float VellicorAudioProcessor::shapeLowBand (float lowBand, float tight)
{
    return ChannelToneStage::shapeLowBand (lowBand, tight);
}
