#pragma once

#include <cstdint>

#include "app/base/persistent_singleton_component.h"

// The two events that the game reports: every level-up of a unit and the first clear of a boss quest. What is
// sent cannot be taken back, so the level-up is sent by the screen that sells it, once the level is stored.
class VeltraAnalytics final : public PersistentSingletonComponent<VeltraAnalytics> {
 public:
  void SendUnitLevelUpEvent(int unit_id, int level, std::int64_t gold, std::int64_t diamond) const;
  // The averages are those of the current deck.
  void SendFirstQuestClear(int stage, int difficulty, int resetNum, float aveLevel, float aveRarity,
                           std::int64_t gold, std::int64_t diamond) const;
};
