#pragma once

#include "content/campaign/design.h"

namespace content {

struct Arrival {
  double time;
  std::string enemy;
};

// Spells out the waves of a row of quests.csv, in order of time. `pace` multiplies every time and `crowd`
// every count; a wave that grows still takes as long, and a group that comes only once, like a boss, stays
// single.
std::vector<Arrival> ReadWaves(const Design& design, const SourceRow& quest, double pace = 1,
                               double crowd = 1);

// The enemy script of a quest, as the game reads it.
std::string WriteScript(const Design& design, const SourceRow& quest, const SourceRow& difficulty,
                        double level);

}  // namespace content
