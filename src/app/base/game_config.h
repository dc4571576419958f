#pragma once

#include <string_view>

class MstQuest;

// The tuning record: the game's numbers that are neither rows of the master database nor rules in the code.
// It ships with the game as "game_config.json".
struct GameConfig {
  // Gold earned while away.
  struct LeaveGoldConfig {
    float maxDays = 0;
    float rateGoldADay = 0;
    double enableGetLeaveGoldMinutes = 0;
    float rewardVideoRate = 0;
  };

  // The red diamonds for first clearing the last main quest. Its state is a preference.
  struct LastQuestClearBonus {
    static constexpr const char* PREF_KEY = "GET_LAST_QUEST_CLEAR_BONUS";
    static constexpr int NONE = 0, AVAILABLE = 1, TAKEN = 2;

    int diamondNum = 0;

    static void SetGetBonus(int state);
    static bool HasGetBonus();
    static bool EnableGetBonus();
  };

  struct ResetRewardConfig {
    int diamondNumByNormalPerStar = 0;
    int diamondNumByHardPerStar = 0;
    int diamondNumByVeryHardPerStar = 0;
    int minDiamondNum = 0;
    int baseGold = 0;
    int videoAdIntervalNumAfterReset = 0;
  };

  // The rates of the four weekly bonuses.
  struct DateRewardBonusConfig {
    float dayOfWeekItemNumRate = 0;
    float questGoldNumRate = 0;
    float videoAdsGoldRate = 0;
    float videoAdsDiamondRate = 0;
  };

  struct EquipmentVideoRewardConfig {
    int id = 0;
    int resetNumOffset = 0;
  };

  // The quest after which the review prompt may appear.
  struct RateMyAppQuest {
    int stage_id = 0;
    int quest_id = 0;
  };

  // The last main quest, and the one whose clear opens the progress reset. Only their keys are filled in.
  static const MstQuest LAST_QUEST;
  static const MstQuest RESET_POINT_QUEST;

  float attackRate = 0;
  float defenceRate = 0;
  LeaveGoldConfig leaveGoldConfig;
  LastQuestClearBonus lastQuestClearBonus;
  ResetRewardConfig resetRewardConfig;
  DateRewardBonusConfig dateRewardBonusConfig;
  EquipmentVideoRewardConfig equipmentVideRewardConfig;
  RateMyAppQuest rateMyAppQuest;

  // A missing field is an error.
  static GameConfig FromJson(std::string_view json);
};
