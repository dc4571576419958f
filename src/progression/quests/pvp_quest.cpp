/*
 * Fills in the fixed values of a PvP quest and names a random, two-digit background, such as
 * battle_bg06.
 */
#include "progression/quests/pvp_quest.h"

#include <fmt/format.h>

#include "engine/core/random.h"

PvPQuest::PvPQuest() {
  base_gold = 100;
  target_time = 10.0f;
  bgm = 14;
  red_diamond_num = 1;
}

std::string PvPQuest::background_image() const {
  constexpr int FIRST = 6, LAST = 18;
  return fmt::format("battle_bg{:02}", Random::Range(FIRST, LAST + 1));
}
