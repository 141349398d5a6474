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

float VellicorAudioProcessor::shapeLowBand (float lowBand, float tight)
{
    return ChannelToneStage::shapeLowBand (lowBand, tight);
}
