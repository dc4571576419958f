/*
 * Tries the content checks from both sides: a check has to accept the game's own content, and to
 * reject a copy with something broken, naming the file at fault and often the line. SoundContent
 * gathers the good content, helpers such as Set, Drop and Put return a Damage that breaks a copy,
 * and ExpectMistakes runs the check on both. A check throws at the first mistake it meets, so a
 * damage must not cause another one that is found earlier.
 */
#include "content/steps/checker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "content/checks/checks.h"
#include "content/disk.h"
#include "content/steps/campaign.h"
#include "content/steps/tables.h"
#include "content/steps/texts.h"
#include "platform/bundles/zip_archive.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace content {
namespace {

using testing::ContainsRegex;
using testing::ThrowsMessage;

using Check = void (*)(const CheckedContent&);
using Damage = std::function<void(CheckedContent&)>;
using Cells = std::map<std::string, std::string>;

// The game's own content, which passes every check: its rows computed anew, so that they know their lines,
// and everything else as it was built.
CheckedContent SoundContent() {
  const auto built = Platform::DefaultContentFolder();
  const ScratchFolder scratch;
  Build build(built / "../../content", scratch / "cache");
  for (auto step : {ReadTables, ReadTexts, AddCampaign, AddDatabases}) step(build);

  CheckedContent content = ContentOf(build);
  for (const auto& bundle : ListFiles(built / "production-v1/Android")) {
    if (bundle.filename() == "Android") continue;
    const ZipArchive archive(bundle);
    for (const std::string& entry : archive.EntryNames()) {
      // Pictures are kept by name with empty bytes, which is enough to tell whether one exists.
      // Those in the _prefab bundles are read in full.
      const bool is_read = !entry.ends_with(".png") || bundle.string().ends_with("_prefab");
      content.bundles[bundle.filename()][entry] = is_read ? archive.Read(entry).value() : "";
    }
  }
  for (const auto& file : ListFiles(built / "packaged")) {
    const std::string name = file.lexically_relative(built / "packaged");
    if (!name.starts_with("sound/")) content.packaged[name] = files::Read(file);
  }
  return content;
}

// Both maps are sorted by column, as includes requires, and it compares whole pairs of column and
// value. Empty cells match every row, and a row that lacks a column does not match.
bool Has(const SourceRow& row, const Cells& cells) { return std::ranges::includes(row.cells, cells); }

// Changes every row that matches, which may be one per difficulty. A column that the row lacks
// throws. If no row matches, the content stays sound, and the case fails because the check finds
// nothing.
Damage Set(std::string table, Cells which, Cells changes) {
  return [=](CheckedContent& content) {
    for (SourceRow& row : content.tables.at(table)) {
      if (!Has(row, which)) continue;
      for (const auto& [column, value] : changes) row.cells.at(column) = value;
    }
  };
}

// Removes every matching row, so cells without a difficulty take a quest out of all of them.
Damage Drop(std::string table, Cells which) {
  return [=](CheckedContent& content) {
    std::erase_if(content.tables.at(table), [&](const SourceRow& row) { return Has(row, which); });
  };
}

Damage Lose(std::string bundle, std::string entry) {
  return [=](CheckedContent& content) { content.bundles.at(bundle).erase(entry); };
}

Damage Put(std::string bundle, std::string entry, std::string text) {
  return [=](CheckedContent& content) { content.bundles[bundle][entry] = text; };
}

// Leaves only this template, so that its mistake is the first.
Damage OnlyEnemy(std::string components, std::string children = "") {
  return [=](CheckedContent& content) {
    content.bundles["unit_prefab"] = {};
    content.bundles["enemy_prefab"] = {
        {"Slime.json", R"({"components": [)" + components + R"(], "children": [)" + children + "]}"}};
  };
}

// The key has to exist already, or at throws. An empty text counts as a missing one, as the
// DAY_3_2 case shows.
Damage Say(std::string key, std::string text) {
  return [=](CheckedContent& content) { content.texts.at(key).cells["ja"] = text; };
}

// Makes the chain of stage 1 too long. The boss flag is cleared first, so that no boss is left in
// the middle and the copies, made from the stage's first row, have none either. Each copy also
// gets a title, or the missing text would be a mistake too.
void AppendQuests(CheckedContent& content) {
  Set("m_quest", {{"stage_id", "1"}, {"difficulty", "0"}}, {{"is_boss", "0"}})(content);
  for (const char* id : {"10", "11"}) {
    SourceRow quest = content.Where("m_quest", "stage_id", 1).at(0);
    quest.cells["quest_id"] = id;
    content.tables["m_quest"].push_back(quest);
    content.texts[std::string("QUEST_1_") + id] = content.texts.at("QUEST_1_1");
  }
}

// Takes out quest 9 and makes quest 8 the boss at every difficulty, so the chain has no gap and
// still ends in a boss. What remains broken is the rule about quest 9.
void ShortenStageSix(CheckedContent& content) {
  Drop("m_quest", {{"stage_id", "6"}, {"quest_id", "9"}})(content);
  Set("m_quest", {{"stage_id", "6"}, {"quest_id", "8"}}, {{"is_boss", "1"}})(content);
}

struct Case {
  Damage damage;
  // A regular expression, which begins with the file at fault. A # stands for a line number.
  std::string message;
};

// The untouched content goes first, because a check that rejects it would prove nothing by
// rejecting a damaged copy. Each case damages a fresh copy, so the damages do not add up.
void ExpectMistakes(Check check, std::initializer_list<Case> cases) {
  const CheckedContent sound = SoundContent();
  EXPECT_NO_THROW(check(sound));
  for (auto [damage, message] : cases) {
    CheckedContent content = sound;
    damage(content);
    if (const size_t line = message.find('#'); line != message.npos) message.replace(line, 1, "[1-9][0-9]*");
    EXPECT_THAT([&] { check(content); }, ThrowsMessage<ContentError>(ContainsRegex(message)));
  }
}

const Cells FIRST_QUEST = {{"stage_id", "0"}, {"quest_id", "1"}, {"difficulty", "0"}};
constexpr char FIRST_SCRIPT[] = "stage_0_1_normal.txt";

// A broken link is reported on the side that needs it: without its quests, event 2 is at fault in
// m_event.csv, and without the event, the quest is at fault in quests.csv. A message without # has
// no line to give, as for day 6, whose quest is gone.
TEST(ContentChecker, QuestsFormChainsAndAllTheyNameExists) {
  ExpectMistakes(
      CheckQuests,
      {{Drop("m_stage", {{"stage_id", "13"}}), "chapters.csv: m_stage has no stage_id 13"},
       {Drop("t_stage", {{"stage_id", "4"}}), "chapters.csv:#: t_stage has no stage_id 4"},
       {[](auto& content) { content.packaged["stage_pins.json"] = "[]"; }, "stage_pins.json: needs one pin"},
       {Drop("m_stage_reward", {{"stage_id", "2"}, {"difficulty", "1"}}),
        "chapters.csv:#: has no star rewards"},
       {Drop("m_quest", {{"stage_id", "3"}, {"quest_id", "4"}}), "quests.csv:#: quest 4 must come first"},
       {AppendQuests, "quests.csv:#: a chain has at most 10"},
       {Set("m_quest", FIRST_QUEST, {{"is_boss", "1"}}), "quests.csv:#: the last quest of a chain"},
       {ShortenStageSix, "quests.csv:#: the boss of stage 6 must be quest 9"},
       {Drop("m_daily_quest", {{"day", "6"}, {"difficulty", "0"}}), "chapters.csv: day 6 has no quest"},
       {Drop("m_event_quest", {{"event_id", "2"}}), "m_event.csv:#: event 2 has no quest"},
       {Drop("m_event", {{"event_id", "2"}}), "quests.csv:#: m_event has no event_id 2"},
       {Set("m_quest", FIRST_QUEST, {{"win_story", "epilogue"}}), "quests.csv:#: .* story has no epilogue"},
       {Set("m_quest", FIRST_QUEST, {{"bgm", "31"}}), "quests.csv:#: there is no music 31"},
       {Set("m_quest", FIRST_QUEST, {{"drop_item_id", "999"}}), "quests.csv:#: m_drop_item has no id 999"},
       {Say("DAY_3_2", ""), "quests.csv:#: there is no text DAY_3_2"},
       {Lose("quest_panel", "panel_07.png"), "quests.csv:#: .* has no panel_07"},
       {Lose("bg_battle_bg18", "battle_bg18.png"), "quests.csv:#: .* has no battle_bg18"}});
}

TEST(ContentChecker, EnemyScriptsAreReadAsTheBattleReadsThem) {
  const auto repeat = [](CheckedContent& content) {
    content.bundles["stage"]["stage_0_2_normal.txt"] = content.bundles["stage"][FIRST_SCRIPT];
  };
  ExpectMistakes(
      CheckEnemyScripts,
      {{Lose("stage", FIRST_SCRIPT), "quests.csv:#: the bundle stage has no stage_0_1_normal"},
       {Put("stage", FIRST_SCRIPT, "0\n1,,Slime,1,1,0,1,1,1"), "quests.csv:#: the enemy base has no life"},
       {Put("stage", FIRST_SCRIPT, "9\n\n1,,Slime,1"), "quests.csv:#: line 3 of the script"},
       {Put("stage", FIRST_SCRIPT, "nine\n1,,Slime,1,1,0,1,1,1"),
        "quests.csv:#: line 2 of the script .*: the enemy base's life must stand alone"},
       {Put("stage", FIRST_SCRIPT, "9,000\n1,,Slime,1,1,0,1,1,1"),
        "quests.csv:#: line 1 of the script .*: the enemy base's life"},
       {Put("stage", FIRST_SCRIPT, "9\n1,,Dragon,1,1,0,1,1,1"), "quests.csv:#: .* has no Dragon"},
       {Put("stage", FIRST_SCRIPT, "9\n1,,SisterE,1,1,0,1,1,1"), "quests.csv:#: SisterE: healers"},
       {repeat, "quests.csv:#: has the same waves as stage_0_1_normal"}});
}

// Skill texts are tested both ways: one that leaves out the skill's figures is wrong, and so is
// one that adds a figure, here 77 seconds. The twin's new template has a UnitMoveController
// without a direction, which does not count as walking to the left.
TEST(ContentChecker, UnitsAreCompleteAndTheirSkillTextsTrue) {
  ExpectMistakes(
      CheckUnits,
      {{Lose("card", "card_003.png"), "heroes.csv:#: the bundle card has no card_003"},
       {Lose("enemy_prefab", "ChickFighterE.json"), "heroes.csv:#: .* has no ChickFighterE"},
       {Put("enemy_prefab", "ChickFighterE.json", R"({"components": [{"component": "UnitMoveController"}]})"),
        "heroes.csv:#: its twin must walk to the left"},
       {Drop("m_unit_level_parameter", {{"unit_id", "3"}, {"level", "5"}}), "heroes.csv:#: .* without a gap"},
       {Drop("m_limit_break_level_group", {{"group_id", "3"}}), "heroes.csv:#: .* has no group_id 3"},
       {Set("m_limit_break_level", {{"level_id", "300"}}, {{"level", "999"}}), "heroes.csv:#: the cap 999"},
       {Drop("m_drop_item", {{"item_id", "3"}}), "heroes.csv:#: m_drop_item has no item_id 3"},
       {Set("m_unit", {{"unit_id", "3"}}, {{"cost", "10"}}), "heroes.csv:#: .* cannot show the cost 10"},
       {Drop("m_get_card_data", {{"unit_id", "3"}}), "heroes.csv:#: m_get_card_data has no unit_id 3"},
       {Say("UNIT_SKILL_EXPLANATION_5", "強くなる。"), "units.csv:#: does not tell the skill's"},
       {[](auto& content) { content.texts.at("UNIT_SKILL_EXPLANATION_5").cells["ja"] += "77秒"; },
        "units.csv:#: the skill has no 77"},
       {Set("t_user_unit", {{"unit_id", "19"}}, {{"num", "4"}}),
        "t_user_unit.csv:#: the starter deck holds 5"}});
}

// Some mistakes lie in two values that do not fit together. The figure walks left, [-1, 0], but
// its AttackRange is at x = 1, behind it. Two effects may not share the name Glint when they
// differ, here by a scale of 2. A hiddenTime that is too long is reported under destroyTime.
TEST(ContentChecker, FiguresCanFight) {
  ExpectMistakes(
      CheckFighters,
      {{OnlyEnemy(R"({"component": "UnitBaseController", "unitType": [["Beast", "Undead"]]})"),
        "Slime.json: .* is not a single type flag"},
       {OnlyEnemy(R"({"component": "UnitAttackController", "attackType": "Range"})"),
        "Slime.json: .* would never attack a base"},
       {OnlyEnemy(R"({"component": "UnitBaseController", "destroyTime": 0.9})"), "Slime.json: destroyTime"},
       {OnlyEnemy(R"({"component": "UnitWeaponShotComponent", "hiddenTime": 2})"), "Slime.json: destroyTime"},
       {OnlyEnemy(
            R"({"component": "UnitMoveController", "direction": [-1, 0]})",
            R"({"name": "AttackRange", "components": [{"component": "BoxCollider", "offset": [1, 0]}]})"),
        "Slime.json: its AttackRange must lie in front"},
       {OnlyEnemy(R"({"component": "UnitDefenseEffect", "normalEffect": {"name": "Glint"},
                      "magickEffect": {"name": "Glint", "scale": 2}})"),
        "Slime.json: another effect is also named Glint"}});
}

TEST(ContentChecker, TemplatesNameOnlyWhatExists) {
  ExpectMistakes(
      CheckTemplates,
      {{OnlyEnemy(R"({"component": "SpriteRenderer", "picture": "tail"})"), "Slime.json: .*tail"},
       {OnlyEnemy(R"({"component": "UnitAttackController", "HitEffect": "Splat"})"), "Slime.json: .*Splat"},
       {OnlyEnemy(R"({"component": "UnitSoundOnDeathComponent", "se": "Squelch"})"),
        "Slime.json: .*Squelch"}});
}

TEST(ContentChecker, EquipmentCanBeExplainedSoldAndRolled) {
  const auto no_offset = [](CheckedContent& content) {
    std::string& config = content.packaged.at("game_config.json");
    // The text replaced is exactly 19 characters long. If the setting were written otherwise, find
    // would give npos and replace would throw, so the damage cannot silently do nothing.
    config.replace(config.find("\"resetNumOffset\": 1"), 19, "\"resetNumOffset\": 0");
  };
  ExpectMistakes(
      CheckEquipment,
      {{Set("m_equipment", {{"id", "1"}}, {{"effect_target_type", "32767"}}),
        "equipment.csv:#: must aim at one"},
       {Set("m_equipment", {{"id", "1"}}, {{"effect_type", "5"}}), "equipment.csv:#: .* grow worse"},
       {Drop("m_equipment", {{"rarity", "5"}}), "equipment.csv: the shop needs 1 pieces of rarity 5"},
       {Drop("m_equipment_shop", {{"rarity", "4"}}), "m_equipment_shop.csv: .* has no rarity 4"},
       {Set("m_equipment_reward_data", {{"id", "2"}}, {{"reset_num", "1"}}), "difficulties.csv:#: .* pool 2"},
       {no_offset, "game_config.json: .* pool 1 has no candidates"}});
}

TEST(ContentChecker, GachasCanBePaidForAndDrawn) {
  // Both tables lose id 3, so no gacha row is left to point to. The pool is asked for all the
  // same, and the message has no line number.
  const auto lose_pool = [](CheckedContent& content) {
    Drop("m_gasha", {{"id", "3"}})(content);
    Drop("m_get_card_data", {{"id", "3"}})(content);
  };
  ExpectMistakes(
      CheckGachas,
      {{Drop("m_gasha", {{"id", "24"}}), "gachas.csv: m_gasha has no id 24"},
       {Set("m_gasha", {{"id", "1"}}, {{"is_pickup", "1"}}), "gachas.csv:#: the pick-ups are"},
       {Set("m_gasha", {{"id", "1"}}, {{"android_store_id", "store_1"}}), "gachas.csv:#: .* any other none"},
       {Set("m_gasha", {{"id", "6"}}, {{"android_store_id_10", ""}}), "gachas.csv:#: .* both product ids"},
       {Set("m_gasha", {{"id", "25"}}, {{"android_store_id", "store_1"}}),
        "gachas.csv:#: .* no product store_1"},
       {Set("m_gasha", {{"id", "25"}}, {{"is_premium", "0"}}), "gachas.csv:#: .* must be premium"},
       {Set("m_gasha", {{"id", "4"}}, {{"quest_id", "10"}}), "gachas.csv:#: the quest that opens it"},
       {Drop("m_gasha", {{"id", "6"}}), "store_products.json: no gacha gives anything for store_1"},
       {lose_pool, "gachas.csv: m_get_card_data has no id 3"}});
}

TEST(ContentChecker, NothingIsSoldOrAskedInVain) {
  const std::string upgrades = "m_upgradable_parameter";
  // Turning 7 into 8 leaves an id without effect and also a missing 7. The first is the one
  // expected, so the rows have to be checked before the list of needed ids. Dropping the row shows
  // the second.
  ExpectMistakes(
      CheckUpgrades,
      {{Set(upgrades, {{"id", "2"}}, {{"initial_value", "1"}}), "parameter.csv:#: must start above 1"},
       {Set(upgrades, {{"id", "13"}}, {{"initial_value", "250"}}), "parameter.csv:#: .* above 250"},
       {Set(upgrades, {{"id", "2"}}, {{"add_value", "-1"}}), "parameter.csv:#: its levels add nothing"},
       {Set(upgrades, {{"id", "7"}}, {{"id", "8"}}), "parameter.csv:#: upgrade 8 has no effect"},
       {Drop(upgrades, {{"id", "7"}}), "parameter.csv: .* has no id 7"}});
  // Ids are the goal's number times 100 plus the step, so 1001 is the first step of goal 10. When
  // it is gone, the error still has a line, that of the next step, which names it as its parent.
  const Cells first = {{"id", "1001"}};
  ExpectMistakes(CheckGoals, {{Set("m_achievement", first, {{"type", "7"}}), "goals.csv:#: nothing moves"},
                              {Set("m_achievement", first, {{"value", "0"}}), "goals.csv:#: its target"},
                              {Drop("m_achievement", first), "goals.csv:#: m_achievement has no id 1001"}});
}

TEST(ContentChecker, StoriesEndAndEveryCharacterCanBeShown) {
  const auto story = [](const std::string& steps) {
    return Put("story", "a.txt", "story_00\t\nheader\n" + steps);
  };
  ExpectMistakes(
      CheckStories,
      {{story("1\t\tstory_00\t1\t\t0.5"), "stories:4: the story has no end line"},
       {story("1\t\tstory_00\t1\t\tslowly\n9999"), "stories:3: .* is not a number"},
       {story("1\t\tstory_01\t1\t\t0\n9999"), "stories:3: .* does not list the picture story_01"},
       {story("8\t\t\t0\t\t\t\t\t\t31\n9999"), "stories:3: there is no music 31"},
       {story("10\t\t\t0\n9999"), "stories:3: unknown target"},
       {Put("story", "a.txt", "char_nobody\nheader\n9999\n"), "stories:1: .* has no char_nobody"}});
  // The chick is a character that the font lacks. In tos.txt it stands on the second line, and the
  // message has to give that line.
  ExpectMistakes(CheckCharacters, {{Say("STAGE_0", "村🐣"), "quests.csv:#: the font lacks 🐣"},
                                   {Put("tos", "tos.txt", "一\n二🐣"), "tos.txt:2: the font lacks"}});
}

}  // namespace
}  // namespace content
