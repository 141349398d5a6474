/*
 * Maps a Room fraction linearly to reverb settings: larger room and more wet level, less dry level
 * as Room grows.
 */
#include "processor/RoomReverbSettings.h"

juce::Reverb::Parameters roomReverbSettings (float room)
{
    juce::Reverb::Parameters settings;
    // At Room 1 this gives a room size of 0.42, with wet level 0.35 and dry level 0.84.
    settings.roomSize = 0.2f + 0.22f * room;
    settings.damping = 0.42f;
    settings.wetLevel = 0.15f + 0.2f * room;
    settings.dryLevel = 1.0f - 0.16f * room;
    settings.width = 1.0f;
    settings.freezeMode = 0.0f;
    return settings;
}
