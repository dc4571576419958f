/*
 * Feeds small campaign sheets through AddCampaign and compares the tables and enemy scripts that
 * come out with fixed figures. The fixture keeps the sheets and two hero templates in a scratch
 * folder. Compute builds from them, and Column, Script and Arrivals read that build, so Compute
 * has to run first. The last test adds a faulty line to a sheet and expects an error that names
 * the file and line.
 */
#include "content/steps/campaign.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/enemy/enemy_script_parser.h"
#include "content/disk.h"

namespace content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Each sheet ends with a line break, so a line added to it becomes a line of its own at the end.
const std::map<std::string, std::string> SHEETS = {
    {"knobs",
     "name,value\npower_growth,2\ngold_growth,3\nfirst_level_price,10\nfirst_quest_gold,100\nboss_gold_"
     "factor,2\n"
     "base_life,1000\nwave_gap,1\ntarget_margin,30\novertime_at,200\novertime_count,1\novertime_levels,1\n"
     "featured_share,0.6\n"},
    {"difficulties",
     "name,level_offset,level_factor,pace,crowd,red_diamonds,one_star_pool,full_star_pool\n"
     "normal,0,1,1,1,1,1,1\nhard,2,1,0.5,1.5,2,1,1\n"},
    {"rarities", "rarity,price,equipment_rank\n1,1,0\n2,2,0\n"},
    {"limit_breaks", "cap,item,count\n2,crystal,3\n3,,\n"},
    {"drops", "from_level,medal,crystal,crown\n1,1,0,0\n3,0,1,0\n"},
    {"heroes",
     "unit_id,prefab,rarity,cost,life,attack,magic_attack,defense,magic_defense,agility,range,toughness,"
     "stagger\n"
     "1,Nun,2,3,50,-5,0,0,0,1,1,1,0\n2,Nun,2,3,50,-5,0,0,0,1,1,1,0\n3,Nun,2,3,50,-5,0,0,0,1,1,1,0\n"
     "4,Well,2,3,50,5,0,0,0,1,1,1,0\n5,Nun,1,3,50,-5,0,0,0,1,1,1,0\n"},
    {"enemies",
     "name,life,attack,magic_attack,defense,magic_defense,agility,toughness,stagger,template\n"
     "Rat,10,1,2,3,4,1.5,6,7,\nKing,99,9,0,0,0,1,1,1,Crown\n"},
    {"chapters",
     "chapter,first_level,last_level,panel,background,music,boss_music,drops,drop_count,gold\n"
     "stage_0,1,2,p,b,BATTLE,BOSS,Healer,4,1\n"},
    {"quests", "chapter,quest,base,edge,waves\nstage_0,1,1,0,4:Rat*2/12 6:King+Rat\nstage_0,2,2,1,1:Rat*2\n"},
    {"stories", "chapter,quest,start_story,win_story,lose_story\nstage_0,2,,end,\n"},
    {"equipment", "id\n"},
    {"gacha_odds", "name,star1,star2\nrare,0,30\n"},
    {"gachas",
     "id,image,currency,cost,premium,odds,types,featured,opened_by\n"
     "1,a,Diamond,1,0,rare,,Well,\n2,b,Store,,0,rare,Healer,,stage_0\n"},
    {"goals", "id,counter,daily,reward,amount,growth,targets\n7,GoldNum,0,Diamond,100,1.5,1 5 9\n"}};

class CampaignTest : public testing::Test {
 protected:
  CampaignTest() {
    UpdateFile(folder / "units/heroes/Nun.json", R"({"UnitBaseController": {"unitType": ["Healer"]}})");
    UpdateFile(folder / "units/heroes/Well.json", "{}");
  }

  // Builds the sheets with one more line in one of them.
  void Compute(const std::string& sheet = "", const std::string& line = "") {
    // The sheets are all written anew, so a faulty line from an earlier call is gone.
    for (const auto& [name, text] : SHEETS) {
      UpdateFile(folder / "campaign" / (name + ".csv"), name == sheet ? text + line : text);
    }
    build.emplace(folder / "", folder / "cache");
    AddCampaign(*build);
  }

  // The cells of a column, joined by spaces.
  std::string Column(const std::string& table, const std::string& column, size_t rows = 99) {
    std::string cells;
    for (SourceRow& row : build->tables[table]) {
      if (rows-- == 0) break;
      // An empty cell shows as a dash, and so does a column that the row lacks, since the lookup
      // adds it as empty.
      cells += (cells.empty() ? "" : " ") + (row.cells[column].empty() ? "-" : row.cells[column]);
    }
    return cells;
  }

  EnemyScriptData Script(const std::string& name) {
    return EnemyScriptParser::Parse(build->output.bundles().at("stage").at(name + ".txt"));
  }

  std::vector<std::string> Arrivals(const std::string& name) {
    std::vector<std::string> arrivals;
    for (const auto& enemy : Script(name).enemyData) {
      arrivals.push_back(fmt::format("{} {} {}", enemy.time, enemy.name, enemy.maxLife));
    }
    return arrivals;
  }

  ScratchFolder folder;
  std::optional<Build> build;
};

TEST_F(CampaignTest, WavesInterleaveAndAHarderDifficultyIsFasterFullerAndStronger) {
  Compute();
  // The first wave's second rat comes 12 seconds after 4, behind the King at 6, whose template is
  // Crown, and the rat one wave_gap after him. The rat at 200 is the overtime, one level up with
  // twice the life.
  EXPECT_THAT(Arrivals("stage_0_1_normal"),
              ElementsAre("4 Rat 10", "6 Crown 99", "7 Rat 10", "16 Rat 10", "200 Rat 20"));
  // Hard halves the times and turns 2 rats into 3, spread over 6 seconds instead of 12: 2, 5 and
  // 8. Two levels more multiply life by 4. Overtime still begins at 200.
  EXPECT_THAT(Arrivals("stage_0_1_hard"),
              ElementsAre("2 Rat 40", "3 Crown 396", "3.5 Rat 40", "5 Rat 40", "8 Rat 40", "200 Rat 80"));

  // Level 2 and an edge of 1 make level 3, so the power doubles twice and the base's life goes
  // from 1000 to 4000. Agility and both toughness figures do not grow.
  const EnemyScriptData boss = Script("stage_0_2_normal");
  const EnemySpawnData& rat = boss.enemyData.at(0);
  EXPECT_EQ(boss.baseCampLife, 4000);
  EXPECT_THAT((std::array{rat.attack, rat.magicAttack, rat.defense, rat.magicDefense, rat.agility,
                          rat.toughnes, rat.decreaseToughness}),
              ElementsAre(4, 8, 12, 16, 1.5, 6, 7));
}

TEST_F(CampaignTest, RowsFollowTheirCurves) {
  Compute();
  EXPECT_EQ(Column("m_quest", "is_boss"), "0 1 0 1");
  // Quest 2 gets 100 * 3 for its level and * 2 as the boss, and nothing for its edge. Hard is 2
  // levels up, hence 9 times as much.
  EXPECT_EQ(Column("m_quest", "base_gold"), "100 600 900 5400");
  // The last arrival before overtime, 16, plus the margin of 30 gives 46, which becomes 50. Hard
  // has the same target though its enemies come sooner.
  EXPECT_EQ(Column("m_quest", "target_time"), "50 35 50 35");
  EXPECT_EQ(Column("m_quest", "win_story"), "- end - -");
  EXPECT_EQ(Column("m_quest", "drop_item_id"), "1 1 2 2");
  EXPECT_EQ(Column("m_drop_item", "item_id"), "2 8");

  EXPECT_EQ(Column("m_unit_level_parameter", "attack", 3), "-5 -10 -20");
  // Level 1 is free, level 2 costs 10 times the rarity's price of 2, and level 3 three times that.
  EXPECT_EQ(Column("m_unit_level_parameter", "cost", 3), "0 20 60");
  EXPECT_EQ(Column("m_limit_break_level", "level"), "2 3 2 3 2 3 1 2 3");
  EXPECT_EQ(Column("m_limit_break_level", "item_id", 2), "8 0");
  EXPECT_EQ(Column("m_limit_break_level", "num", 2), "6 0");

  // Well is featured and takes 0.6 of the 30 percent, 18, and the three Nuns of two stars share
  // the other 12. In the healers' gacha they split the whole 30. The one-star hero has odds of 0
  // and gets no row.
  EXPECT_EQ(Column("m_get_card_data", "percentage"), "4 4 4 18 10 10 10");
  EXPECT_EQ(Column("m_gasha", "quest_id"), "- 2");
  EXPECT_EQ(Column("m_achievement", "parent_id"), "0 701 702");
  // 100 * 1.5 * 1.5 is 225, which is rounded to 230.
  EXPECT_EQ(Column("m_achievement", "reward_value"), "100 150 230");
}

TEST_F(CampaignTest, AMistakeNamesItsLine) {
  struct Case {
    const char *sheet, *line, *message;
  };
  for (Case c : {Case{"quests", "stage_0,3,1,0,5:Rat*", "quests.csv:4: \"5:Rat*\" is not TIME"},
                 {"quests", "stage_0,3,1,0,5:Bat", "quests.csv:4: enemies.csv has no name Bat"},
                 {"quests", "stage_0,3,1,0,", "quests.csv:4: has no waves"},
                 {"quests", "stage_1,1,1,0,5:Rat", "quests.csv:4: chapters.csv has no chapter stage_1"},
                 {"chapters", "week_1,1,1,p,b,UI,UI,,,1", "chapters.csv:3: a chapter is named"},
                 {"stories", "stage_0,3,a,,", "stories.csv:3: there is no such quest"},
                 {"goals", "8,GoldNum,0,Ruby,1,1,1", "goals.csv:3: \"Ruby\" is none of Gold"}}) {
    EXPECT_THAT([&] { Compute(c.sheet, c.line); }, ThrowsMessage<ContentError>(HasSubstr(c.message)));
  }
}

}  // namespace
}  // namespace content
