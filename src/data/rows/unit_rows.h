#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TableSchema;

// One step of a unit's level cap.
struct MstLimitBreakLevel {
  static const TableSchema& schema();

  int level_id = 0;
  int level = 0;    // The cap while the unit stands on this step.
  int item_id = 0;  // What breaking out of this step uses up; 0 when it cannot be broken.
  int num = 0;
};

// Says that a step belongs to a group.
struct MstLimitBreakLevelGroup {
  static const TableSchema& schema();

  int group_id = 0;
  int level_id = 0;
};

// A unit that the player can own.
struct MstUnit {
  static const TableSchema& schema();

  // The steps of its level cap, lowest first.
  const std::vector<MstLimitBreakLevel>& GetLimitBreakLevels() const;

  int unit_id = 0;
  std::string prefab;
  int rarity = 0;
  int cost = 0;  // In coins, to send it into battle.
  int sort_type = 0;
  int limit_break_group_id = 0;
};

// A unit's numbers at one level.
struct MstUnitLevelParameter {
  static const TableSchema& schema();

  int unit_id = 0;
  int level = 0;
  std::int64_t cost = 0;  // In gold, to reach this level from the one below.
  int life = 0;
  float attack = 0;
  float magic_attack = 0;
  float defense = 0;
  float magic_defense = 0;
  float agility = 0;
  float range = 0;
  int toughness = 0;
  int decrease_toughness = 0;
};

// A unit that the player owns.
struct TblUserUnit {
  static const TableSchema& schema();

  const MstUnit& GetMstUnit() const;
  // None when the unit stands past the last step of its group.
  const MstLimitBreakLevel* GetCurrentLimitBreakLevel() const;
  // The present level cap. An error without a current step.
  int GetMaxLevelWithLimit() const;
  bool NeedLimitBreak() const;

  int unit_id = 0;
  int unit_level = 0;
  int num = 0;  // Cards owned.
  bool is_new = false;
  int current_level_group_index = 0;  // Which step of its level cap it stands on, from 0.
};

// The cards of one unit in one deck.
struct TblUserDeck {
  static const TableSchema& schema();

  bool operator==(const TblUserDeck&) const = default;

  int deck_id = 0;  // 1 to 5.
  int unit_id = 0;
  int num = 0;
};
