/*
 * Packs the numbers of each event into named parameters and hands them to the analytics service in
 * one call, without checking or keeping them.
 */
#include "services/veltra_analytics.h"

#include "platform/outside/analytics.h"

void VeltraAnalytics::SendUnitLevelUpEvent(int unit_id, int level, std::int64_t gold,
                                           std::int64_t diamond) const {
  Analytics::SendCustomEvent("UnitLevelUp",
                             {{"unit_id", unit_id}, {"gold", gold}, {"level", level}, {"diamond", diamond}});
}

void VeltraAnalytics::SendFirstQuestClear(int stage, int difficulty, int resetNum, float aveLevel,
                                          float aveRarity, std::int64_t gold, std::int64_t diamond) const {
  // Three values go out under shorter names: `resetNum` as "reset", `aveLevel` as "level" and
  // `aveRarity` as "rarity". The "level" here is an average and can have a fraction, while the one
  // in "UnitLevelUp" is a whole number.
  Analytics::SendCustomEvent("FirstQuestClear", {{"stage", stage},
                                                 {"difficulty", difficulty},
                                                 {"reset", resetNum},
                                                 {"gold", gold},
                                                 {"level", aveLevel},
                                                 {"rarity", aveRarity},
                                                 {"diamond", diamond}});
}
