#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// The room reverb's settings for a Room fraction (0..1). The framework's
// reverb scales them itself (wet x3, dry x2), so at Room 0 its dry path has
// gain 2.
juce::Reverb::Parameters roomReverbSettings (float room);
