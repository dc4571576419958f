/*
 * Builds text-table keys from numeric ids by plain formatting, with no lookup and no check that a
 * key exists. The results must match the table's keys character for character, so changing a
 * prefix or a padding here means changing the table too.
 */
#pragma once

#include <fmt/format.h>

#include <string>

// The keys under which the text table holds the names and explanations of the game's content.
class LocalizeIdConverter final {
 public:
  static std::string ToStageTextId(int stageId) { return fmt::format("STAGE_{}", stageId); }
  // The underscore between the ids keeps pairs apart: stage 1 quest 12 is QUEST_1_12, stage 11
  // quest 2 is QUEST_11_2.
  static std::string ToQuestTextId(int stageId, int questId) {
    return fmt::format("QUEST_{}_{}", stageId, questId);
  }
  // Padding is a minimum width: 7 gives ACHIEVEMENT_07 and 123 gives ACHIEVEMENT_123.
  static std::string ToAchievementTextId(int type) { return fmt::format("ACHIEVEMENT_{:02}", type); }
  static std::string ToDailyQuestTextId(int day, int quest_id) {
    return fmt::format("DAY_{}_{}", day, quest_id);
  }
  static std::string ToEventQuestTextId(int event_id, int quest_id) {
    return fmt::format("EVENT_{}_{}", event_id, quest_id);
  }
  static std::string ToEventTextId(int event_id) { return fmt::format("EVENT_TITLE_{}", event_id); }
  static std::string ToEquipmentName(int id) { return fmt::format("EQUIPMENT_{:03}", id); }
  static std::string ToUpgradableParameter(int id) { return fmt::format("UPGRADABLE_PARAMETER_{}", id); }
  // Skills are keyed by the unit that owns them.
  static std::string ToSkillName(int unit_id) { return fmt::format("UNIT_SKILL_NAME_{}", unit_id); }
  static std::string ToSkillDetail(int unit_id) { return fmt::format("UNIT_SKILL_EXPLANATION_{}", unit_id); }
  static std::string ToUnitName(int unit_id) { return fmt::format("UNIT_NAME_{}", unit_id); }
  static std::string ToUnitDetail(int unit_id) { return fmt::format("UNIT_EXPLANATION_{}", unit_id); }
};
