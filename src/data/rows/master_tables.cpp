// The schema of the master database, which holds the game's content and is only ever read.

#include "data/rows/achievement_rows.h"
#include "data/rows/equipment_rows.h"
#include "data/rows/gasha_rows.h"
#include "data/rows/item_rows.h"
#include "data/rows/quest_rows.h"
#include "data/rows/stage_rows.h"
#include "data/rows/tables.h"
#include "data/rows/unit_rows.h"
#include "data/rows/upgrade_rows.h"

// Appends the columns that the three quest families share to the key columns a family passes in,
// so the key stays in front. `R` is the concrete row type and has to be named at each call, since
// the argument does not reveal it. The template is defined in this source file, so a quest family
// whose schema is built in another one could not instantiate it.
template <class R>
std::vector<Column> IMstQuest::ColumnsAfter(std::vector<Column> key) {
  // The background image is bound by hand because its column name lacks the member's leading
  // underscore. The member is private to `IMstQuest`, which is why this list is built in a member
  // of the base and not in the derived rows. The defaults belong to the columns: a stored row
  // without `bgm` gets 14, while a quest object made in code starts with 0.
  key.insert(
      key.end(),
      {ROW_COLUMN(script).Length(50), ROW_COLUMN(image).Length(50), ROW_COLUMN(is_boss).Default("0"),
       ROW_COLUMN(target_time), ROW_COLUMN(start_story).Length(64), ROW_COLUMN(win_story).Length(64),
       ROW_COLUMN(lose_story).Length(64), ROW_COLUMN(base_gold).Default("0"),
       MakeColumn<R, &IMstQuest::_background_image>("background_image").Length(50).Default("battle_bg"),
       ROW_COLUMN(bgm).Default("14"), ROW_COLUMN(drop_item_id), ROW_COLUMN(red_diamond_num)});
  return key;
}

// The pattern of all the schemas below: `R` names the row type for `ROW_COLUMN`, which is given
// nothing but a member. The column takes that member's name, so renaming a member also changes the
// column that is looked for in the database.
const TableSchema& MstAchievement::schema() {
  using R = MstAchievement;
  // Built on the first call and kept until the program ends, so every call returns the same object
  // and `MasterTables` can hold its address.
  static const TableSchema table(
      "m_achievement", {ROW_COLUMN(id).Key(), ROW_COLUMN(parent_id), ROW_COLUMN(is_daily), ROW_COLUMN(type),
                        ROW_COLUMN(value), ROW_COLUMN(reward_type), ROW_COLUMN(reward_value),
                        ROW_COLUMN(android_id).Length(32), ROW_COLUMN(ios_id).Length(32)});
  return table;
}

// The key runs day, difficulty, quest, whereas `QuestKey` has the quest before the difficulty.
// Values listed in the order of `QuestKey` therefore do not line up with these key columns.
const TableSchema& MstDailyQuest::schema() {
  using R = MstDailyQuest;
  static const TableSchema table(
      "m_daily_quest",
      ColumnsAfter<R>({ROW_COLUMN(day).Key(), ROW_COLUMN(difficulty).Key(), ROW_COLUMN(quest_id).Key()}));
  return table;
}

// Keyed by table and item together, so an item stands at most once in a drop table: table 3 may
// list items 1 and 2, but not item 1 twice with different amounts. A stored row without `num`
// drops 1, although the member itself starts at 0.
const TableSchema& MstDropItem::schema() {
  using R = MstDropItem;
  static const TableSchema table("m_drop_item", {ROW_COLUMN(id).Key(), ROW_COLUMN(item_id).Key(),
                                                 ROW_COLUMN(percentage), ROW_COLUMN(num).Default("1")});
  return table;
}

const TableSchema& MstEquipment::schema() {
  using R = MstEquipment;
  static const TableSchema table(
      "m_equipment", {ROW_COLUMN(id).Key(), ROW_COLUMN(rarity), ROW_COLUMN(skill_type),
                      ROW_COLUMN(effect_type), ROW_COLUMN(effect_target_type), ROW_COLUMN(calcuration_type),
                      ROW_COLUMN(value), ROW_COLUMN(image).Length(32)});
  return table;
}

// A piece appears once in a pool, and so has a single weight and a single starting level there.
const TableSchema& MstEquipmentRewardData::schema() {
  using R = MstEquipmentRewardData;
  static const TableSchema table("m_equipment_reward_data",
                                 {ROW_COLUMN(id).Key(), ROW_COLUMN(equipment_id).Key(),
                                  ROW_COLUMN(percentage), ROW_COLUMN(num), ROW_COLUMN(reset_num)});
  return table;
}

// One row holds the weights of all five rarities for its `reset_num`. A sixth rarity would need
// two more members, two more columns here and a database that has them.
const TableSchema& MstEquipmentRewardDataWeight::schema() {
  using R = MstEquipmentRewardDataWeight;
  static const TableSchema table(
      "m_equipment_reward_data_weight",
      {ROW_COLUMN(reset_num).Key(), ROW_COLUMN(rarity_one_weight), ROW_COLUMN(rarity_one_add_percentage),
       ROW_COLUMN(rarity_two_weight), ROW_COLUMN(rarity_two_add_percentage), ROW_COLUMN(rarity_three_weight),
       ROW_COLUMN(rarity_three_add_percentage), ROW_COLUMN(rarity_four_weight),
       ROW_COLUMN(rarity_four_add_percentage), ROW_COLUMN(rarity_five_weight),
       ROW_COLUMN(rarity_five_add_percentage)});
  return table;
}

const TableSchema& MstEquipmentShop::schema() {
  using R = MstEquipmentShop;
  static const TableSchema table(
      "m_equipment_shop", {ROW_COLUMN(rarity).Key(), ROW_COLUMN(initial_cost),
                           ROW_COLUMN(add_cost_by_purchasing_num), ROW_COLUMN(add_cost_by_possession_num)});
  return table;
}

// The store id is the one column in the master schema that is marked as possibly absent.
const TableSchema& MstEvent::schema() {
  using R = MstEvent;
  static const TableSchema table(
      "m_event",
      {ROW_COLUMN(event_id).Key(), ROW_COLUMN(image).Length(50), ROW_COLUMN(start_at), ROW_COLUMN(is_open),
       ROW_COLUMN(diamond_num), ROW_COLUMN(android_store_id).Length(64).MayBeAbsent()});
  return table;
}

// Ordered like the key of the daily quests: group, difficulty, quest.
const TableSchema& MstEventQuest::schema() {
  using R = MstEventQuest;
  static const TableSchema table("m_event_quest",
                                 ColumnsAfter<R>({ROW_COLUMN(event_id).Key(), ROW_COLUMN(difficulty).Key(),
                                                  ROW_COLUMN(quest_id).Key()}));
  return table;
}

// A stored row without a cost type gets 0, which is `CostType::Diamond`, so `takesRedDiamonds` is
// false for it. The store ids of both platforms are columns, though the accessors of `MstGasha`
// return the Android ones.
const TableSchema& MstGasha::schema() {
  using R = MstGasha;
  static const TableSchema table(
      "m_gasha",
      {ROW_COLUMN(id).Key(), ROW_COLUMN(image_path).Length(100), ROW_COLUMN(is_free), ROW_COLUMN(is_premium),
       ROW_COLUMN(get_card_id), ROW_COLUMN(cost).Default("0"), ROW_COLUMN(cost_type).Default("0"),
       ROW_COLUMN(android_store_id).Length(64), ROW_COLUMN(android_store_id_10).Length(64),
       ROW_COLUMN(ios_store_id).Length(64), ROW_COLUMN(ios_store_id_10).Length(64), ROW_COLUMN(stage_id),
       ROW_COLUMN(quest_id), ROW_COLUMN(start_at), ROW_COLUMN(end_at), ROW_COLUMN(is_pickup),
       ROW_COLUMN(event_id), ROW_COLUMN(event_quest_id)});
  return table;
}

// As in a drop table, the pool and its content form the key, so a unit is listed once in a pool
// and its chance is set by `percentage`, not by repeated rows.
const TableSchema& MstGetCardData::schema() {
  using R = MstGetCardData;
  static const TableSchema table("m_get_card_data", {ROW_COLUMN(id).Key(), ROW_COLUMN(unit_id).Key(),
                                                     ROW_COLUMN(percentage), ROW_COLUMN(num).Default("1")});
  return table;
}

const TableSchema& MstItem::schema() {
  using R = MstItem;
  static const TableSchema table("m_item", {ROW_COLUMN(id).Key(), ROW_COLUMN(type), ROW_COLUMN(rarity)});
  return table;
}

// Keyed by `level_id` alone; `level` is an ordinary column, so several rows may share a level and
// ask for different items.
const TableSchema& MstLimitBreakLevel::schema() {
  using R = MstLimitBreakLevel;
  static const TableSchema table("m_limit_break_level", {ROW_COLUMN(level_id).Key(), ROW_COLUMN(level),
                                                         ROW_COLUMN(item_id), ROW_COLUMN(num)});
  return table;
}

// Purely a link: both columns form the key, so a group can have many level ids and a level id can
// belong to many groups, but each pair occurs once.
const TableSchema& MstLimitBreakLevelGroup::schema() {
  using R = MstLimitBreakLevelGroup;
  static const TableSchema table("m_limit_break_level_group",
                                 {ROW_COLUMN(group_id).Key(), ROW_COLUMN(level_id).Key()});
  return table;
}

// Here the key does follow the order of `QuestKey`. A stored row without a difficulty gets 0,
// which is `QuestDifficulty::Normal`.
const TableSchema& MstQuest::schema() {
  using R = MstQuest;
  static const TableSchema table("m_quest",
                                 ColumnsAfter<R>({ROW_COLUMN(stage_id).Key(), ROW_COLUMN(quest_id).Key(),
                                                  ROW_COLUMN(difficulty).Key().Default("0")}));
  return table;
}

const TableSchema& MstStage::schema() {
  using R = MstStage;
  static const TableSchema table("m_stage", {ROW_COLUMN(stage_id).Key(), ROW_COLUMN(image).Length(50)});
  return table;
}

// The key has no quest number, so one row serves all quests of a stage on one difficulty.
const TableSchema& MstStageReward::schema() {
  using R = MstStageReward;
  static const TableSchema table("m_stage_reward", {ROW_COLUMN(stage_id).Key(), ROW_COLUMN(difficulty).Key(),
                                                    ROW_COLUMN(one_star_reward_equipment_data_id),
                                                    ROW_COLUMN(full_star_reward_equipment_data_id)});
  return table;
}

const TableSchema& MstUnit::schema() {
  using R = MstUnit;
  static const TableSchema table(
      "m_unit", {ROW_COLUMN(unit_id).Key(), ROW_COLUMN(prefab).Length(100), ROW_COLUMN(rarity),
                 ROW_COLUMN(cost), ROW_COLUMN(sort_type), ROW_COLUMN(limit_break_group_id)});
  return table;
}

// Each level of a unit has its own row with a full set of parameters. Only the cost has a default.
const TableSchema& MstUnitLevelParameter::schema() {
  using R = MstUnitLevelParameter;
  static const TableSchema table(
      "m_unit_level_parameter",
      {ROW_COLUMN(unit_id).Key(), ROW_COLUMN(level).Key(), ROW_COLUMN(cost).Default("0"), ROW_COLUMN(life),
       ROW_COLUMN(attack), ROW_COLUMN(magic_attack), ROW_COLUMN(defense), ROW_COLUMN(magic_defense),
       ROW_COLUMN(agility), ROW_COLUMN(range), ROW_COLUMN(toughness), ROW_COLUMN(decrease_toughness)});
  return table;
}

// `sort_no` is not part of the key, so nothing here keeps two rows from sharing a number.
const TableSchema& MstUpgradableParameter::schema() {
  using R = MstUpgradableParameter;
  static const TableSchema table(
      "m_upgradable_parameter",
      {ROW_COLUMN(id).Key(), ROW_COLUMN(cost_type), ROW_COLUMN(initial_cost), ROW_COLUMN(initial_value),
       ROW_COLUMN(add_base_cost), ROW_COLUMN(add_cost_rate), ROW_COLUMN(add_value), ROW_COLUMN(max_level),
       ROW_COLUMN(value_display_type), ROW_COLUMN(sort_no)});
  return table;
}

// Lists every schema defined above, in alphabetical order of the row types. A new table has to be
// added here by hand, since defining its `schema()` does not enter it. The first call builds any
// schema that has not been used yet, and the pointers stay valid because each one refers to a
// function's static object.
const std::vector<const TableSchema*>& MasterTables() {
  static const std::vector<const TableSchema*> tables = {&MstAchievement::schema(),
                                                         &MstDailyQuest::schema(),
                                                         &MstDropItem::schema(),
                                                         &MstEquipment::schema(),
                                                         &MstEquipmentRewardData::schema(),
                                                         &MstEquipmentRewardDataWeight::schema(),
                                                         &MstEquipmentShop::schema(),
                                                         &MstEvent::schema(),
                                                         &MstEventQuest::schema(),
                                                         &MstGasha::schema(),
                                                         &MstGetCardData::schema(),
                                                         &MstItem::schema(),
                                                         &MstLimitBreakLevel::schema(),
                                                         &MstLimitBreakLevelGroup::schema(),
                                                         &MstQuest::schema(),
                                                         &MstStage::schema(),
                                                         &MstStageReward::schema(),
                                                         &MstUnit::schema(),
                                                         &MstUnitLevelParameter::schema(),
                                                         &MstUpgradableParameter::schema()};
  return tables;
}
