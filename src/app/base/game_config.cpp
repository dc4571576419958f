/*
 * Reads the tuning record from JSON and keeps the state of the last-quest bonus in the
 * preferences. FromJson relies on the conversions that the macros generate, one for each nested
 * record and one for the whole. The bonus state is separate from the record: it is stored under
 * PREF_KEY and outlives the loaded values.
 */
#include "app/base/game_config.h"

#include <nlohmann/json.hpp>

#include "platform/preference_store.h"

// The listed member names are the JSON keys, letter for letter, so renaming a member here and in
// the struct means renaming it in the JSON as well.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GameConfig::LeaveGoldConfig, maxDays, rateGoldADay,
                                   enableGetLeaveGoldMinutes, rewardVideoRate)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GameConfig::LastQuestClearBonus, diamondNum)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GameConfig::ResetRewardConfig, diamondNumByNormalPerStar,
                                   diamondNumByHardPerStar, diamondNumByVeryHardPerStar, minDiamondNum,
                                   baseGold, videoAdIntervalNumAfterReset)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GameConfig::DateRewardBonusConfig, dayOfWeekItemNumRate, questGoldNumRate,
                                   videoAdsGoldRate, videoAdsDiamondRate)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GameConfig::EquipmentVideoRewardConfig, id, resetNumOffset)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GameConfig::RateMyAppQuest, stage_id, quest_id)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GameConfig, attackRate, defenceRate, leaveGoldConfig, lastQuestClearBonus,
                                   resetRewardConfig, dateRewardBonusConfig, equipmentVideRewardConfig,
                                   rateMyAppQuest)

GameConfig GameConfig::FromJson(std::string_view json) {
  // Malformed text throws as well, as does a value of the wrong kind.
  return nlohmann::json::parse(json).get<GameConfig>();
}

void GameConfig::LastQuestClearBonus::SetGetBonus(int state) { PreferenceStore::SetInt(PREF_KEY, state); }

// With the state at NONE, both this and EnableGetBonus are false.
bool GameConfig::LastQuestClearBonus::HasGetBonus() {
  return PreferenceStore::GetInt(PREF_KEY, NONE) == TAKEN;
}

bool GameConfig::LastQuestClearBonus::EnableGetBonus() {
  return PreferenceStore::GetInt(PREF_KEY, NONE) == AVAILABLE;
}
