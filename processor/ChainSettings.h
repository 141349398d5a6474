#pragma once

// The ten values that steer the chain, in the smoothers' order and scaling:
// the five tone controls in dB, width, room and mix as fractions (width 0..2),
// the output level as a linear gain, and power as 1 or 0: a block's targets,
// as the smoothers follow them.
struct ChainSettings
{
    float tight = 0.0f;
    float body = 0.0f;
    float bite = 0.0f;
    float fizz = 0.0f;
    float air = 0.0f;
    float width = 0.0f;
    float room = 0.0f;
    float mix = 0.0f;
    float outputGain = 0.0f;
    float power = 0.0f;
};
