#pragma once

#include <string>

struct TableSchema;

// The counters that goals watch. Each is kept in the preferences under its name, so renaming one loses it.
enum class AchievementType : int {
  StageClearNum,
  UnitNum,
  UnitCardNum,
  UnitMaxLevel,
  GoldNum,
  DiamondNum,
  FullStarNum,
  LimitBreakNum,
  DiamondGashaNum,
  PayingGashaNum,
  QuestClearNumInADay,
  UnitLevelupInADay,
  ShowVideoAdInADay,
  LoginInADay,
  TotalLoginDay,
};

enum class RewardType : int { Gold, Diamond, RedDiamond };

// A goal: a lasting achievement or a daily mission.
struct MstAchievement {
  static const TableSchema& schema();

  // The goal's id on the platform's game service; empty when it is not published there.
  const std::string& store_achievement_id() const { return android_id; }

  int id = 0;
  int parent_id = 0;  // The goal whose reward opens this one; 0 for the first of a chain.
  bool is_daily = false;
  int type = 0;         // An `AchievementType`.
  int value = 0;        // The count that reaches the goal.
  int reward_type = 0;  // A `RewardType`.
  int reward_value = 0;
  std::string android_id;
  std::string ios_id;
};

// How far the player is with one goal: open, reached or rewarded.
struct TblAchievement {
  static const TableSchema& schema();

  // An error when the master data has no such goal.
  const MstAchievement& mst() const;

  int id = 0;
  int type = 0;
  bool has_achieved = false;
  bool has_received = false;
  bool is_daily = false;
};
