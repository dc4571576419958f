/*
 * Compares the tables of both databases with a description of the stored format that is written
 * out by hand here. The row classes' tables are created in memory and read back, the files on disk
 * are read the same way, and the written text is parsed. All three end up as a Schema of lines
 * made by Line, so that they can be compared as plain strings. ExpectFormat then holds the
 * declared and the stored tables against the written ones. A change to a column must therefore be
 * made in the row class and in the text here.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "data/data_services2.h"
#include "data/master_db_client.h"
#include "data/rows/tables.h"
#include "data/user_db_client.h"
#include "support/player.h"

namespace {

// A table's columns in their order, one a line: name, type, NOT NULL, the DEFAULT as it is written, the
// place in the key (0 for none) and whether a BOOLEAN is held to 0 and 1.
using Schema = std::map<std::string, std::vector<std::string>>;

// The columns as the stored format has them, written out apart from the row classes so that a slip in either
// shows: "name TYPE", then "key" for each key column in the key's order and "default 'x'".
const std::string QUEST_COLUMNS =
    ", script VARCHAR(50), image VARCHAR(50), is_boss BOOLEAN default '0', target_time FLOAT, "
    "start_story VARCHAR(64), win_story VARCHAR(64), lose_story VARCHAR(64), base_gold INTEGER default '0', "
    "background_image VARCHAR(50) default 'battle_bg', bgm INTEGER default '14', drop_item_id INTEGER, "
    "red_diamond_num INTEGER";
// Begins with a comma because it is joined to a table's key columns, as are the other shared lists
// of columns.
const std::string PLAYER_QUEST_COLUMNS = ", is_new BOOLEAN default '1', clear_status INTEGER default '0'";
const std::string BEST_TIME_COLUMNS =
    ", best_time FLOAT default '999999999', pre_quest_story_read BOOLEAN, post_quest_story_read BOOLEAN";
// Builds two columns for each word, beginning with ", rarity_one_weight FLOAT,
// rarity_one_add_percentage FLOAT". The order of the words is the order of the columns in the
// table.
const std::string RARITY_WEIGHTS = [] {
  std::string columns;
  for (const char* rarity : {"one", "two", "three", "four", "five"})
    columns += fmt::format(", rarity_{0}_weight FLOAT, rarity_{0}_add_percentage FLOAT", rarity);
  return columns;
}();

// Within an entry the order counts: columns are compared in sequence, and the place in the key
// follows the order of the words "key". The entries themselves may stand in any order, since the
// map sorts them. This must stay below the strings it joins, because globals of one file are
// initialised from top to bottom.
const std::map<std::string, std::string> MASTER = {
    {"m_achievement",
     "id INTEGER key, parent_id INTEGER, is_daily BOOLEAN, type INTEGER, value INTEGER, reward_type INTEGER, "
     "reward_value INTEGER, android_id VARCHAR(32), ios_id VARCHAR(32)"},
    {"m_daily_quest", "day INTEGER key, difficulty INTEGER key, quest_id INTEGER key" + QUEST_COLUMNS},
    {"m_drop_item", "id INTEGER key, item_id INTEGER key, percentage FLOAT, num INTEGER default '1'"},
    {"m_equipment",
     "id INTEGER key, rarity INTEGER, skill_type INTEGER, effect_type INTEGER, effect_target_type INTEGER, "
     "calcuration_type INTEGER, value FLOAT, image VARCHAR(32)"},
    {"m_equipment_reward_data",
     "id INTEGER key, equipment_id INTEGER key, percentage FLOAT, num INTEGER, reset_num INTEGER"},
    {"m_equipment_reward_data_weight", "reset_num INTEGER key" + RARITY_WEIGHTS},
    {"m_equipment_shop",
     "rarity INTEGER key, initial_cost INTEGER, add_cost_by_purchasing_num INTEGER, "
     "add_cost_by_possession_num INTEGER"},
    {"m_event",
     "event_id INTEGER key, image VARCHAR(50), start_at BIGINT, is_open BOOLEAN, diamond_num INTEGER, "
     "android_store_id VARCHAR(64)"},
    {"m_event_quest", "event_id INTEGER key, difficulty INTEGER key, quest_id INTEGER key" + QUEST_COLUMNS},
    {"m_gasha",
     "id INTEGER key, image_path VARCHAR(100), is_free BOOLEAN, is_premium BOOLEAN, get_card_id INTEGER, "
     "cost INTEGER default '0', cost_type INTEGER default '0', android_store_id VARCHAR(64), "
     "android_store_id_10 VARCHAR(64), ios_store_id VARCHAR(64), ios_store_id_10 VARCHAR(64), "
     "stage_id INTEGER, quest_id INTEGER, start_at BIGINT, end_at BIGINT, is_pickup BOOLEAN, "
     "event_id INTEGER, event_quest_id INTEGER"},
    {"m_get_card_data", "id INTEGER key, unit_id INTEGER key, percentage FLOAT, num INTEGER default '1'"},
    {"m_item", "id INTEGER key, type INTEGER, rarity INTEGER"},
    {"m_limit_break_level", "level_id INTEGER key, level INTEGER, item_id INTEGER, num INTEGER"},
    {"m_limit_break_level_group", "group_id INTEGER key, level_id INTEGER key"},
    {"m_quest",
     "stage_id INTEGER key, quest_id INTEGER key, difficulty INTEGER key default '0'" + QUEST_COLUMNS},
    {"m_stage", "stage_id INTEGER key, image VARCHAR(50)"},
    {"m_stage_reward",
     "stage_id INTEGER key, difficulty INTEGER key, one_star_reward_equipment_data_id INTEGER, "
     "full_star_reward_equipment_data_id INTEGER"},
    {"m_unit",
     "unit_id INTEGER key, prefab VARCHAR(100), rarity INTEGER, cost INTEGER, sort_type INTEGER, "
     "limit_break_group_id INTEGER"},
    {"m_unit_level_parameter",
     "unit_id INTEGER key, level INTEGER key, cost BIGINT default '0', life INTEGER, attack FLOAT, "
     "magic_attack FLOAT, defense FLOAT, magic_defense FLOAT, agility FLOAT, range FLOAT, toughness INTEGER, "
     "decrease_toughness INTEGER"},
    {"m_upgradable_parameter",
     "id INTEGER key, cost_type INTEGER, initial_cost INTEGER, initial_value FLOAT, add_base_cost INTEGER, "
     "add_cost_rate FLOAT, add_value FLOAT, max_level INTEGER, value_display_type INTEGER, sort_no INTEGER"},
};

// A table that the row classes or the save have and this map lacks makes the comparison of table
// names fail, so a new table needs an entry here too.
const std::map<std::string, std::string> USER = {
    {"t_achievement",
     "id INTEGER key, type INTEGER, has_achieved BOOLEAN default '0', has_received BOOLEAN default '0', "
     "is_daily BOOLEAN default '0'"},
    {"t_daily_quest", "day INTEGER key, difficulty INTEGER key, quest_id INTEGER key" + PLAYER_QUEST_COLUMNS},
    {"t_daily_quest_best_time",
     "day INTEGER key, difficulty INTEGER key, quest_id INTEGER key" + BEST_TIME_COLUMNS},
    {"t_equipment", "id INTEGER key, num INTEGER"},
    {"t_equipment_shop_daily_history", "equipment_id INTEGER key, num INTEGER"},
    {"t_event_quest",
     "event_id INTEGER key, difficulty INTEGER key, quest_id INTEGER key" + PLAYER_QUEST_COLUMNS},
    {"t_event_quest_all_clear_history", "event_id INTEGER key"},
    {"t_event_quest_best_time",
     "event_id INTEGER key, difficulty INTEGER key, quest_id INTEGER key" + BEST_TIME_COLUMNS},
    {"t_quest",
     "stage_id INTEGER key, quest_id INTEGER key, difficulty INTEGER key default '0'" + PLAYER_QUEST_COLUMNS},
    {"t_quest_best_time",
     "stage_id INTEGER key, quest_id INTEGER key, difficulty INTEGER key default '0'" + BEST_TIME_COLUMNS},
    {"t_stage", "stage_id INTEGER key, is_show BOOLEAN default '0', is_new BOOLEAN default '1'"},
    {"t_prepared_file", "file_name VARCHAR key, generation INTEGER"},
    {"t_stage_reward",
     "stage_id INTEGER key, difficulty INTEGER key, has_get_one_star_reward BOOLEAN default '0', "
     "has_get_full_star_reward BOOLEAN default '0'"},
    {"t_store_receipt", "receipt VARCHAR key"},
    {"t_upgradable_parameter", "id INTEGER key, level INTEGER"},
    {"t_user_deck", "deck_id INTEGER key, unit_id INTEGER key, num INTEGER"},
    {"t_user_deck_equipment", "deck_id INTEGER key, index INTEGER key, equipment_id INTEGER"},
    {"t_user_unit",
     "unit_id INTEGER key, unit_level INTEGER default '1', num INTEGER, is_new BOOLEAN default '1', "
     "current_level_group_index INTEGER"},
};

// The one place that sets the form of a line, so that written and read columns differ only where
// their facts differ. A third key column with a default becomes "difficulty INTEGER NOT NULL
// DEFAULT '0' key 3".
std::string Line(const std::string& name, const std::string& type, bool not_null, const std::string& fallback,
                 int key, bool checked) {
  // An empty fallback means that there is no default. A default keeps its quotes, so '0' and 0
  // would count as different.
  return fmt::format("{} {}{}{} key {}{}", name, type, not_null ? " NOT NULL" : "",
                     fallback.empty() ? "" : " DEFAULT " + fallback, key, checked ? " CHECK" : "");
}

// Turns the short notation into lines. For t_stage, "stage_id INTEGER key" becomes "stage_id
// INTEGER NOT NULL key 1", and "is_show BOOLEAN default '0'" becomes "is_show BOOLEAN DEFAULT '0'
// key 0 CHECK".
Schema Written(const std::map<std::string, std::string>& tables) {
  Schema schema;
  for (const auto& [table, text] : tables) {
    // Starts again for each table, since places in a key count from 1 within their table.
    int keys = 0;
    std::istringstream columns(text);
    // Splits at every comma and drops the blanks before each column, so neither a type nor a
    // default may contain a comma. Reading past the last column fails and ends the loop.
    for (std::string column; std::getline(columns >> std::ws, column, ',');) {
      std::istringstream words(column);
      std::string name, type, word, fallback;
      int key = 0;
      // The type is read as a single word: VARCHAR(50) works, but a type with a blank in it would
      // not.
      words >> name >> type;
      while (words >> word) {
        if (word == "key") key = ++keys;
        // Takes the next word as the default, quotes included, so a default cannot contain a
        // blank.
        if (word == "default") words >> fallback;
      }
      // Two rules of the format are applied here and not written in the text: key columns, and no
      // others, are NOT NULL, and each BOOLEAN column has a check.
      schema[table].push_back(Line(name, type, key != 0, fallback, key, type == "BOOLEAN"));
    }
  }
  return schema;
}

Schema Read(SQLite::Database& database) {
  Schema schema;
  SQLite::Statement tables(database, "SELECT name, sql FROM sqlite_master WHERE type = 'table'");
  while (tables.executeStep()) {
    const std::string table = tables.getColumn(0).getString();
    const std::string sql = tables.getColumn(1).getString();
    SQLite::Statement columns(database, fmt::format("PRAGMA table_info(\"{}\")", table));
    while (columns.executeStep()) {
      const std::string name = columns.getColumn(1).getString();
      schema[table].push_back(
          Line(name, columns.getColumn(2).getString(), columns.getColumn(3).getInt() != 0,
               columns.getColumn(4).getString(), columns.getColumn(5).getInt(),
               sql.find(fmt::format("CHECK (\"{}\" IN (0, 1))", name)) != std::string::npos));
    }
  }
  return schema;
}

Schema Read(const std::filesystem::path& file) {
  // Opened for reading only, so the file cannot be changed by the test, and a missing file is an
  // error where a writable open might create an empty one.
  SQLite::Database database(file.string(), SQLite::OPEN_READONLY);
  return Read(database);
}

// The tables that the row classes' lists of columns make.
Schema Declared(const std::vector<const TableSchema*>& tables) {
  SQLite::Database database(":memory:", SQLite::OPEN_READWRITE);
  // The statements are run and not merely compared as text, so one that SQLite rejects throws
  // here.
  for (const TableSchema* table : tables) database.exec(table->CREATE_SQL);
  return Read(database);
}

// Table by table, so that a failure names the table and the column.
void ExpectFormat(const Schema& schema, const Schema& format, const std::string& as) {
  std::vector<std::string> tables, format_tables;
  for (const auto& [table, columns] : schema) tables.push_back(table);
  for (const auto& [table, columns] : format) format_tables.push_back(table);
  // This is what catches a table that the format does not know, because the loop after it goes
  // through the format's tables only.
  EXPECT_EQ(tables, format_tables) << as;
  for (const auto& [table, columns] : format) {
    // A missing table has been reported already. Skipping it keeps at() from throwing and ending
    // the test before the other tables are compared.
    if (schema.contains(table)) {
      EXPECT_EQ(schema.at(table), columns) << table << " " << as;
    }
  }
}

using StoredSchemaTest = PlayerTest;

TEST_F(StoredSchemaTest, BothDatabasesHoldEveryColumnAsTheFormatFixesIt) {
  // Has to come first, because the files read below are the ones the game holds after reaching the
  // title.
  ReachTitle();
  struct Case {
    std::filesystem::path file;
    const std::map<std::string, std::string>& written;
    const std::vector<const TableSchema*>& declared;
  };
  for (const Case& c : {Case{MasterDBClient(nullptr).GetFilePath(), MASTER, MasterTables()},
                        Case{UserDBClient().GetFilePath(), USER, UserTables()}}) {
    // The same format is held against both sources. If only the second check fails, the row
    // classes are right and the file on disk deviates.
    const Schema format = Written(c.written);
    ExpectFormat(Declared(c.declared), format, "as the row classes list their columns");
    ExpectFormat(Read(c.file), format, "as the game has stored them");
  }
}

}  // namespace
