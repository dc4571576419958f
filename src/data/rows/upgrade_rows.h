#pragma once

#include <string>

struct TableSchema;

// The upgrades of the base camp.
enum class UpgradeID : int {
  UNLOCK_FAST3X = 1,
  QUEST_GOLD_GET_RATE,
  GOLD_GET_CHANCE_VALUE_RATE,
  DIAMOND_GET_CHANCE_VALUE_RATE,
  DAILY_MISSION_ITEM_VALUE_RATE,
  RESET_RED_DIAMOND_RATE,
  LEAVE_GOLD_VALUE_RATE,
  LEAVE_GOLD_MAX_TIME,
  FULL_STAR_BONUS_VALUE_RATE,
  PLAYER_BASE_ADDITIONAL_LIFE_RATE,
  UNLOCK_AUTO_PLAY,
  UNLOCK_EQUIPMENT_AND_CHANGE_RATE,
  NORMAL_DIAMOND_IN_RESET,
};

// The level that the player has bought of one upgrade. Only bought upgrades are stored.
struct TblUpgradableParameter {
  static const TableSchema& schema();

  bool IsMaxLevel() const;

  int id = 0;
  int level = 0;
};

// An upgrade's curves of price and value.
struct MstUpgradableParameter {
  static const TableSchema& schema();

  UpgradeID ID() const { return static_cast<UpgradeID>(id); }
  // The player's row; at level 0 when never bought.
  const TblUpgradableParameter& tbl() const;
  // Whether the shop lists it: all do but the one-time unlocks that have been bought.
  bool EnableUpgradable() const;
  // For the shop to call at the first purchase. Gives the text to show then; empty for none.
  std::string OnUnlock() const;

  int id = 0;
  int cost_type = 0;  // 0 for a price that grows by a step, anything else for one that grows by a rate.
  int initial_cost = 0;
  float initial_value = 0;
  int add_base_cost = 0;
  float add_cost_rate = 0;
  float add_value = 0;
  int max_level = 0;
  int value_display_type = 0;
  int sort_no = 0;
};
