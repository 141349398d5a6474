#pragma once

#include "processor/VellicorAudioProcessor.h"

#include <array>

// The properties every fuzz input must leave intact, shared by both fuzzers.
// A failed check aborts, which the engine records as a crash together with
// the input that caused it.
namespace ProcessorChecks
{
    void require (bool holds, const char* what);

    // Aborts showing the failure, unless there is none.
    void requireNoFailure (const juce::String& failure);

    // What a user does next (WhatAUserDoesNext) reads back at every step.
    void requireWhatAUserDoesNextReadsBack (VellicorAudioProcessor& processor);

    // What a host or a user can observe of the processor's state.
    struct Observable
    {
        std::array<float, 11> parameterValues {};   // plain values, host order
        juce::String presetName;
        bool presetIsUser = false;
        juce::String presetDisplayName;              // carries the modified mark
        juce::MemoryBlock chunk;                     // what a save writes now

        // The settings: parameter values and current preset.
        bool hasSameSettingsAs (const Observable& other) const;
        // The settings and, byte for byte, the saved chunk.
        bool isIdenticalTo (const Observable& other) const;
    };

    Observable observe (VellicorAudioProcessor& processor);

    // Like require, but shows both sides when they differ.
    void requireIdentical (const Observable& expected, const Observable& actual, const char* what);
    void requireSameSettings (const Observable& expected, const Observable& actual, const char* what);

    // Brings a fresh processor away from its defaults (a factory preset, then
    // an Output change that sets the modified mark), so that an operation
    // which wrongly resets things shows up as a change.
    inline constexpr float startingOutputLevel = -3.0f;
    void moveAwayFromDefaults (VellicorAudioProcessor& processor);

    // Every parameter holds a finite value inside its range.
    void requireUsableParameters (const VellicorAudioProcessor& processor);

    // Magic, length field equal to the size minus 9, a trailing zero, and text
    // that the framework's reader accepts.
    void requireWellFormedChunk (const juce::MemoryBlock& chunk);

    // A few blocks of a loud signal through the whole chain come out finite.
    void requireFiniteAudio (VellicorAudioProcessor& processor);
}
