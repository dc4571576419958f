// The schema of the user database, which is the player's save.

#include "data/rows/achievement_rows.h"
#include "data/rows/equipment_rows.h"
#include "data/rows/gasha_rows.h"
#include "data/rows/prepared_file_rows.h"
#include "data/rows/quest_rows.h"
#include "data/rows/stage_rows.h"
#include "data/rows/tables.h"
#include "data/rows/unit_rows.h"
#include "data/rows/upgrade_rows.h"

namespace {

// Appends the progress columns shared by the three quest tables to the key columns the caller
// gives. `R` has to be named in the call, since nothing in the arguments lets the compiler deduce
// it, and `ROW_COLUMN` needs it to find the fields.
template <class R>
std::vector<Column> QuestColumnsAfter(std::vector<Column> key) {
  // A quest row inserted without these two values starts as new, with clear status 0.
  key.insert(key.end(), {ROW_COLUMN(is_new).Default("1"), ROW_COLUMN(clear_status).Default("0")});
  return key;
}

// Does for the three best-time tables what `QuestColumnsAfter` does for the quest tables: the key
// comes first, then the columns they share.
template <class R>
std::vector<Column> BestTimeColumnsAfter(std::vector<Column> key) {
  // Only the time has a default here; the two story flags are declared without one.
  key.insert(key.end(), {ROW_COLUMN(best_time).Default("999999999"), ROW_COLUMN(pre_quest_story_read),
                         ROW_COLUMN(post_quest_story_read)});
  return key;
}

}  // namespace

// Like the other `schema()` functions below, this builds its table at the first call and returns
// that same object ever after, so `UserTables` can keep its address. The alias `R` is what
// `ROW_COLUMN` takes the fields from, so it must name the struct that owns the function.
const TableSchema& TblAchievement::schema() {
  using R = TblAchievement;
  static const TableSchema table(
      "t_achievement", {ROW_COLUMN(id).Key(), ROW_COLUMN(type), ROW_COLUMN(has_achieved).Default("0"),
                        ROW_COLUMN(has_received).Default("0"), ROW_COLUMN(is_daily).Default("0")});
  return table;
}

// The key has three parts, so one quest can have a row for each day and difficulty. The finished
// order is day, difficulty, quest_id, is_new, clear_status.
const TableSchema& TblDailyQuest::schema() {
  using R = TblDailyQuest;
  static const TableSchema table("t_daily_quest",
                                 QuestColumnsAfter<R>({ROW_COLUMN(day).Key(), ROW_COLUMN(difficulty).Key(),
                                                       ROW_COLUMN(quest_id).Key()}));
  return table;
}

// Has the same key as `TblDailyQuest`, so the same day, difficulty and quest number find the
// matching row in either table.
const TableSchema& TblDailyQuestBestTime::schema() {
  using R = TblDailyQuestBestTime;
  static const TableSchema table("t_daily_quest_best_time",
                                 BestTimeColumnsAfter<R>({ROW_COLUMN(day).Key(), ROW_COLUMN(difficulty).Key(),
                                                          ROW_COLUMN(quest_id).Key()}));
  return table;
}

const TableSchema& TblEquipment::schema() {
  using R = TblEquipment;
  static const TableSchema table("t_equipment", {ROW_COLUMN(id).Key(), ROW_COLUMN(num)});
  return table;
}

// Keyed by equipment alone, so there is one count for each piece. The row holds no date: nothing
// in it tells which day the count belongs to.
const TableSchema& TblEquipmentShopDailyHistory::schema() {
  using R = TblEquipmentShopDailyHistory;
  static const TableSchema table("t_equipment_shop_daily_history",
                                 {ROW_COLUMN(equipment_id).Key(), ROW_COLUMN(num)});
  return table;
}

// Differs from the daily quests only in its key, which has the event where they have the day.
const TableSchema& TblEventQuest::schema() {
  using R = TblEventQuest;
  static const TableSchema table(
      "t_event_quest", QuestColumnsAfter<R>({ROW_COLUMN(event_id).Key(), ROW_COLUMN(difficulty).Key(),
                                             ROW_COLUMN(quest_id).Key()}));
  return table;
}

// The key is the only column, so the presence of a row is the whole of what it records.
const TableSchema& TblEventQuestAllClearHistory::schema() {
  using R = TblEventQuestAllClearHistory;
  static const TableSchema table("t_event_quest_all_clear_history", {ROW_COLUMN(event_id).Key()});
  return table;
}

// Shares its key columns with `TblEventQuest`, one best time for each event, difficulty and quest.
const TableSchema& TblEventQuestBestTime::schema() {
  using R = TblEventQuestBestTime;
  static const TableSchema table(
      "t_event_quest_best_time",
      BestTimeColumnsAfter<R>(
          {ROW_COLUMN(event_id).Key(), ROW_COLUMN(difficulty).Key(), ROW_COLUMN(quest_id).Key()}));
  return table;
}

// The file name is the key, so a file has one row and `SaveTransaction` replaces its number with
// each change that it commits. When change 7 has landed, the wallet's row holds 7, and the next
// start looks for the prepared wallet numbered 7.
const TableSchema& TblPreparedFile::schema() {
  using R = TblPreparedFile;
  static const TableSchema table("t_prepared_file", {ROW_COLUMN(file_name).Key(), ROW_COLUMN(generation)});
  return table;
}

// Here the difficulty comes last in the key, after the quest, unlike in the daily and event
// tables. It also has a default, so a row inserted without a difficulty counts as difficulty 0.
const TableSchema& TblQuest::schema() {
  using R = TblQuest;
  static const TableSchema table("t_quest",
                                 QuestColumnsAfter<R>({ROW_COLUMN(stage_id).Key(), ROW_COLUMN(quest_id).Key(),
                                                       ROW_COLUMN(difficulty).Key().Default("0")}));
  return table;
}

// Repeats the key of `TblQuest`, with its order and its default difficulty, so that the two
// tables' rows match.
const TableSchema& TblQuestBestTime::schema() {
  using R = TblQuestBestTime;
  static const TableSchema table(
      "t_quest_best_time", BestTimeColumnsAfter<R>({ROW_COLUMN(stage_id).Key(), ROW_COLUMN(quest_id).Key(),
                                                    ROW_COLUMN(difficulty).Key().Default("0")}));
  return table;
}

// A row inserted with only its stage_id is hidden and marked new. The struct starts `is_new` as
// false instead, so a fresh object and a defaulted row differ.
const TableSchema& TblStage::schema() {
  using R = TblStage;
  static const TableSchema table("t_stage", {ROW_COLUMN(stage_id).Key(), ROW_COLUMN(is_show).Default("0"),
                                             ROW_COLUMN(is_new).Default("1")});
  return table;
}

// The difficulty is part of the key, so the two rewards are recorded separately for each
// difficulty of a stage.
const TableSchema& TblStageReward::schema() {
  using R = TblStageReward;
  static const TableSchema table("t_stage_reward", {ROW_COLUMN(stage_id).Key(), ROW_COLUMN(difficulty).Key(),
                                                    ROW_COLUMN(has_get_one_star_reward).Default("0"),
                                                    ROW_COLUMN(has_get_full_star_reward).Default("0")});
  return table;
}

// With the receipt itself as the key, the table can hold the same receipt only once.
const TableSchema& TblStoreReceipt::schema() {
  using R = TblStoreReceipt;
  static const TableSchema table("t_store_receipt", {ROW_COLUMN(receipt).Key()});
  return table;
}

// The level has no default, so whoever stores a bought upgrade has to give it.
const TableSchema& TblUpgradableParameter::schema() {
  using R = TblUpgradableParameter;
  static const TableSchema table("t_upgradable_parameter", {ROW_COLUMN(id).Key(), ROW_COLUMN(level)});
  return table;
}

// A unit has at most one row in a deck, and further cards of it raise `num`: three cards of unit 7
// in deck 2 are the row (2, 7, 3).
const TableSchema& TblUserDeck::schema() {
  using R = TblUserDeck;
  static const TableSchema table("t_user_deck",
                                 {ROW_COLUMN(deck_id).Key(), ROW_COLUMN(unit_id).Key(), ROW_COLUMN(num)});
  return table;
}

// Unlike in `TblUserDeck`, the key is the deck and an index, not the item. Each index holds one
// piece of equipment, and the key does not stop the same piece from standing at two of them.
const TableSchema& TblUserDeckEquipment::schema() {
  using R = TblUserDeckEquipment;
  static const TableSchema table("t_user_deck_equipment", {ROW_COLUMN(deck_id).Key(), ROW_COLUMN(index).Key(),
                                                           ROW_COLUMN(equipment_id)});
  return table;
}

// A row inserted without a level starts at 1 and as new, though a fresh struct has level 0 and is
// not new.
const TableSchema& TblUserUnit::schema() {
  using R = TblUserUnit;
  static const TableSchema table(
      "t_user_unit", {ROW_COLUMN(unit_id).Key(), ROW_COLUMN(unit_level).Default("1"), ROW_COLUMN(num),
                      ROW_COLUMN(is_new).Default("1"), ROW_COLUMN(current_level_group_index)});
  return table;
}

// The first call builds every schema listed. The pointers stay valid because each one points at a
// static inside its `schema()` function. A new row type compiles without an entry here, but
// whatever works from this list would then not know its table.
const std::vector<const TableSchema*>& UserTables() {
  // Kept in alphabetical order of the row types.
  static const std::vector<const TableSchema*> tables = {&TblAchievement::schema(),
                                                         &TblDailyQuest::schema(),
                                                         &TblDailyQuestBestTime::schema(),
                                                         &TblEquipment::schema(),
                                                         &TblEquipmentShopDailyHistory::schema(),
                                                         &TblEventQuest::schema(),
                                                         &TblEventQuestAllClearHistory::schema(),
                                                         &TblEventQuestBestTime::schema(),
                                                         &TblPreparedFile::schema(),
                                                         &TblQuest::schema(),
                                                         &TblQuestBestTime::schema(),
                                                         &TblStage::schema(),
                                                         &TblStageReward::schema(),
                                                         &TblStoreReceipt::schema(),
                                                         &TblUpgradableParameter::schema(),
                                                         &TblUserDeck::schema(),
                                                         &TblUserDeckEquipment::schema(),
                                                         &TblUserUnit::schema()};
  return tables;
}
