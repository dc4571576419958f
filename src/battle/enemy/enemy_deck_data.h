#pragma once

#include <string_view>
#include <vector>

#include "data/skill_types.h"
#include "data/unit_type.h"

// An opponent who plays cards as the player does: the life of its base, its deck and its equipment.
struct EnemyDeckData {
  static constexpr int DECK_SIZE = 20;

  struct UnitData {
    int id = 0;
    int level = 0;
    int num = 0;  // Copies in the deck.
  };

  struct EquipmentData {
    int id = 0;
    int num = 0;  // Copies owned, which make the effect stronger.
  };

  struct SkillData {
    TargetType target{};
    UnitType targetUnit{};
    ParameterType parameterType{};
    CalculationType calculationType{};
    float value = 0;
  };

  int life = 0;
  std::vector<UnitData> deckData;
  std::vector<EquipmentData> equipmentData;

  // Whether the deck has exactly `DECK_SIZE` cards.
  bool Validate() const;
  // From a MessagePack map with these field names. Bytes that are anything else are an error.
  static EnemyDeckData Unpack(std::string_view bytes);
};
