#pragma once

#include <string>

struct TableSchema;

// A piece of equipment and its effect in battle.
struct MstEquipment {
  static const TableSchema& schema();

  // The effect's value for a player who owns this many copies.
  float ValueWith(int copies) const;

  int id = 0;
  int rarity = 0;
  int skill_type = 0;          // 0 changes a parameter of units; anything else acts on coins.
  int effect_type = 0;         // Accordingly a `ParameterType` or a `CoinSkillType`.
  int effect_target_type = 0;  // `UnitType` flags.
  int calcuration_type = 0;    // A `CalculationType`.
  float value = 0;             // With one copy owned.
  std::string image;
};

// One candidate of an equipment reward pool.
struct MstEquipmentRewardData {
  static const TableSchema& schema();

  int id = 0;  // The pool.
  int equipment_id = 0;
  float percentage = 0;
  int num = 0;
  int reset_num = 0;  // The level from which the candidate takes part in a roll.
};

// How the weights of a reward pool shift by rarity as the player gets further.
struct MstEquipmentRewardDataWeight {
  static const TableSchema& schema();

  int reset_num = 0;
  float rarity_one_weight = 0;
  float rarity_one_add_percentage = 0;
  float rarity_two_weight = 0;
  float rarity_two_add_percentage = 0;
  float rarity_three_weight = 0;
  float rarity_three_add_percentage = 0;
  float rarity_four_weight = 0;
  float rarity_four_add_percentage = 0;
  float rarity_five_weight = 0;
  float rarity_five_add_percentage = 0;
};

// What the equipment shop asks for a piece of one rarity.
struct MstEquipmentShop {
  static const TableSchema& schema();

  int rarity = 0;
  int initial_cost = 0;
  int add_cost_by_purchasing_num = 0;  // For each copy bought today.
  int add_cost_by_possession_num = 0;  // For each copy owned.
};

// The copies that the player owns of one piece.
struct TblEquipment {
  static const TableSchema& schema();

  // None for id 0.
  const MstEquipment* mstEquipment() const;

  int id = 0;
  int num = 0;
};

// One of today's products in the equipment shop.
struct TblEquipmentShopDailyHistory {
  static const TableSchema& schema();

  const MstEquipment* mst() const;

  int equipment_id = 0;
  int num = 0;  // Bought today.
};

// One of a deck's six equipment slots. A slot without a row is empty.
struct TblUserDeckEquipment {
  static const TableSchema& schema();

  // Both are none for an empty slot.
  const TblEquipment* tblEquipment() const;
  const MstEquipment* mstEquipment() const;

  int deck_id = 0;
  int index = 0;
  int equipment_id = 0;  // 0 for an empty slot.
};
