#pragma once

// Each kind of battle sound keeps to one effect channel, so that a crowd cuts its own noise short instead of
// drowning everything else.
namespace sound_channel {

inline constexpr int HEAL = 1, AREA = 2, HIT = 3, VOICE = 4, DEFENSE = 5;

}  // namespace sound_channel
