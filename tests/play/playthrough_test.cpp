/*
 * Plays the campaign by touches from a new save to check that it can be won at a fair pace, then
 * sends a fully grown deck against the harder, event and daily quests. PlaythroughTest prepares
 * and fights until each stage's boss falls, and its long test carries one save through the stages,
 * the bonus and a reset, in that order. GrownDeckTest writes levels straight to the user database
 * and enters battles without the deck page, with each quest's own target time as the limit.
 */
#include <fmt/format.h>

#include <map>

#include "app/base/game_config.h"
#include "battle/card_manager.h"
#include "data/master_db_client.h"
#include "data/user_data.h"
#include "play/campaign_player.h"
#include "progression/cards/limit_break_model.h"
#include "progression/cards/player_card_data_model.h"
#include "progression/quests/quest_family.h"
#include "progression/reset_reward.h"
#include "progression/upgradable_parameter_model.h"

namespace {

using Cards = PlayerCardDataModel;
using LastQuestBonus = GameConfig::LastQuestClearBonus;

// A usual battle of the campaign lasts so long in game time.
constexpr float SHORTEST = 40, LONGEST = 150;

class PlaythroughTest : public CampaignPlayer {
 protected:
  // A lost battle counts in both, so battles less losses gives the quests won.
  struct Stage {
    int battles = 0, losses = 0;
  };

  // Until each quest of the stage is won, getting ready before every battle. Every won battle is a usual one.
  Stage ClearStage(int stage_id) {
    Stage stage;
    // The loop has no end of its own: the boss must be the last quest of its stage, or the key
    // would run past it.
    for (QuestKey key{stage_id, 1, 0};; ++key.quest_id) {
      for (bool won = false; !won;) {
        Prepare();
        const Outcome outcome = PlayMain(key);
        won = outcome.won;
        fmt::print("{}-{}: {} in {:.0f} s at level {:.1f}\n", key.group, key.quest_id, won ? "won" : "lost",
                   outcome.seconds, DeckLevel());
        ++stage.battles;
        stage.losses += won ? 0 : 1;
        if (won) {
          EXPECT_GE(outcome.seconds, SHORTEST) << key.group << "-" << key.quest_id;
          EXPECT_LE(outcome.seconds, LONGEST) << key.group << "-" << key.quest_id;
        }
        // The limit is for the whole stage, not for one quest, and is checked after counting: the
        // 31st battle fails the stage even if it is won. ADD_FAILURE does not leave the function,
        // hence the return.
        if (stage.battles > 30) {
          ADD_FAILURE() << "stage " << stage_id << " cannot be cleared";
          return stage;
        }
      }
      if (MainQuests::GetQuest(key)->is_boss) return stage;
    }
  }

  std::string table = "| Stage | Battles | Losses | Deck level |\n|---|--:|--:|--:|\n";
  // Reads the deck level at the time of the call, so it has to come before the next Prepare, which
  // may raise the deck.
  void Record(const std::string& stage, const Stage& played) {
    table += fmt::format("| {} | {} | {} | {:.1f} |\n", stage, played.battles, played.losses, DeckLevel());
  }
};

TEST_F(PlaythroughTest, ANewPlayerClearsTheCampaignTakesTheBonusResetsAndBeginsAgain) {
  const auto bought = [] {
    return UpgradableParameterModel::instance().HasUnlocked(UpgradeID::UNLOCK_FAST3X) &&
           UpgradableParameterModel::instance().HasUnlocked(UpgradeID::UNLOCK_AUTO_PLAY);
  };
  int battles = 0, quests = 0;
  std::optional<int> bought_in;
  for (int stage_id = 0; stage_id <= GameConfig::LAST_QUEST.stage_id; ++stage_id) {
    const Stage played = ClearStage(stage_id);
    Record(std::to_string(stage_id), played);
    battles += played.battles;
    quests += MainQuests::InGroup(stage_id, 0).Count();
    // Keeps the first stage by whose end both upgrades were owned; later stages leave it alone.
    if (!bought_in && bought()) bought_in = stage_id;
  }
  // An average over the campaign, so one hard quest may take more than three battles if others
  // take fewer.
  EXPECT_LE(battles, 3 * quests);
  // Fatal, because the next check reads the optional.
  ASSERT_TRUE(bought_in.has_value());
  EXPECT_LE(*bought_in, GameConfig::RESET_POINT_QUEST.stage_id)
      << "triple speed and auto-play before the reset";
  // The player drew cards, broke limits and built a deck of their own.
  int deck_size = 0;
  for (const TblUserDeck& row : CardManager::CurrentDeck()) deck_size += row.num;
  EXPECT_EQ(deck_size, 15) << "the starter deck has twenty";
  // At least two units more than the starter deck holds.
  EXPECT_GT(Cards::LoadHaveCards().size(), Cards::GetInitialDeck(0).size() + 1);
  EXPECT_TRUE(std::ranges::any_of(
      Cards::LoadHaveCards(), [](const TblUserUnit& unit) { return unit.current_level_group_index > 1; }));

  // The map offered the bonus as soon as the last boss fell.
  EXPECT_TRUE(LastQuestBonus::HasGetBonus());
  // Both figures are taken before the reset changes them, so that the payment is held to exactly
  // what was promised.
  const std::int64_t red_diamonds = UserData::CreateInstance().redDiamond();
  const std::int64_t promised = ResetReward::EstimateGetDiamondNum();
  ResetProgress();
  EXPECT_EQ(UserData::CreateInstance().redDiamond(), red_diamonds + promised);
  EXPECT_EQ(ResetReward::GetResetNum(), 1);
  const Stage again = ClearStage(0);
  Record("0, after the reset", again);
  fmt::print("{}{} battles for {} quests; triple speed and auto-play owned from stage {}\n", table, battles,
             quests, *bought_in);
}

TEST_F(PlaythroughTest, TheStarterDeckWinsTheTutorialUnraisedAndLosesToTheFourthBoss) {
  // Prepare is not called here, so the deck stays as it was given; the level check below confirms
  // it.
  for (QuestKey key = FIRST_QUEST;; ++key.quest_id) {
    EXPECT_TRUE(PlayMain(key).won) << "quest " << key.quest_id;
    if (MainQuests::GetQuest(key)->is_boss) break;
  }
  for (const TblUserUnit& unit : Cards::LoadHaveCards()) EXPECT_EQ(unit.unit_level, 1);

  // Quest numbers start at 1, so the boss has the number of quests in the group: with ten quests,
  // this clears nine and the tenth is fought.
  ClearThrough(4, MainQuests::InGroup(4, 0).Count() - 1);
  RestartToMap();
  EXPECT_FALSE(PlayMain({4, MainQuests::InGroup(4, 0).Count(), 0}).won);
}

TEST_F(PlaythroughTest, PlayingNoCardLosesTheFirstQuest) { EXPECT_FALSE(PlayMain(FIRST_QUEST, false).won); }

// Every quest of one family, difficulty and range of groups, with a deck that has grown as far as it can.
struct Quests {
  // Becomes part of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  enum class Family { Main, Event, Day } family;
  // Both groups are included in the range.
  int difficulty, first_group, last_group;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Quests. Without
// it, a failure would print the raw bytes of the struct.
void PrintTo(const Quests& quests, std::ostream* out) { *out << quests.name; }

class GrownDeckTest : public CampaignPlayer, public testing::WithParamInterface<Quests> {
 protected:
  // The map is reached first, so that the game has its databases before they are written to.
  void SetUp() override {
    CampaignPlayer::SetUp();
    GrowEveryUnit();
  }

  // Cheap fighters and guards to meet an early rush, then a wall, fast valkyries and a mage: an answer to
  // every stage's problem, once fully grown.
  inline static const std::map<std::string, int> GROWN_DECK{
      {"ChickFighter", 3}, {"Guard", 3}, {"Fortress", 3}, {"Valkyrie", 3}, {"Archmage", 3}};

  // Three copies of every unit at its last level.
  static void GrowEveryUnit() {
    for (const MstUnit& unit : Cards::GetAllMstUnit()) {
      const TblUserUnit* owned = Cards::GetCachedTblUserUnit(unit.unit_id);
      if (owned == nullptr || owned->num < 3) Cards::InsertOrUpdateTblUserUnit(unit, 3);
      // The group index counts from zero: with four steps, the last is 3, and the unit gets that
      // step's level.
      const auto& steps = LimitBreakModel::GetLimitBreakLevels(unit.limit_break_group_id);
      UserDB().Execute(
          "UPDATE t_user_unit SET unit_level = ?, current_level_group_index = ? WHERE unit_id = ?",
          {steps.back().level, static_cast<int>(steps.size()) - 1, unit.unit_id});
    }
    // The update above went around the card model, which would otherwise go on using the old
    // levels from its cache.
    Cards::CacheUnitData(true);
    std::vector<TblUserDeck> deck;
    for (const MstUnit& unit : Cards::GetAllMstUnit()) {
      if (const auto copies = GROWN_DECK.find(unit.prefab); copies != GROWN_DECK.end())
        deck.push_back({CurrentDeckId(), unit.unit_id, copies->second});
    }
    // Catches a prefab name that no longer matches a unit, which would quietly leave a smaller and
    // weaker deck.
    ASSERT_EQ(deck.size(), GROWN_DECK.size());
    Cards::UpdateDeckData(deck);
  }

  // Family opens quests and finds their rows, Mst is the master table that is walked, and Tbl is
  // the row type that the battle takes.
  template <class Family, class Mst, class Tbl>
  void WinEach(const Quests& range) {
    for (const Mst& quest : MasterDB().Table<Mst>().ToList()) {
      const QuestKey key = quest.key();
      if (key.difficulty != range.difficulty || key.group < range.first_group || key.group > range.last_group)
        continue;
      // Opened before its row is looked up, since value() throws when there is no row.
      Family::Open(key);
      const Outcome outcome = PlayDirectly(std::make_shared<Tbl>(Family::FindRow(key).value()));
      // Not fatal, so one lost quest does not hide the results of those after it.
      EXPECT_TRUE(outcome.won) << range.name << " " << key.group << "-" << key.quest_id << " lost after "
                               << outcome.seconds << " s";
      EXPECT_LE(outcome.seconds, quest.target_time) << range.name << " " << key.group << "-" << key.quest_id;
    }
  }
};

TEST_P(GrownDeckTest, WinsEveryQuestWithinItsTargetTime) {
  const Quests& range = GetParam();
  // The family is known only at run time and the row types only at compile time, so each case
  // picks its own instance of WinEach.
  switch (range.family) {
    case Quests::Family::Main:
      return WinEach<MainQuests, MstQuest, TblQuest>(range);
    case Quests::Family::Event:
      return WinEach<EventQuests, MstEventQuest, TblEventQuest>(range);
    case Quests::Family::Day:
      return WinEach<DailyQuests, MstDailyQuest, TblDailyQuest>(range);
  }
}

using enum Quests::Family;
// The ranges only filter the quest table, so a last group of 99 need not exist. The halves of the
// main quests meet at 6 and 7 without overlap; their difficulty 0 is left to PlaythroughTest.
INSTANTIATE_TEST_SUITE_P(
    Playthrough, GrownDeckTest,
    testing::Values(Quests{"Hard_0_6", Main, 1, 0, 6}, Quests{"Hard_7_13", Main, 1, 7, 13},
                    Quests{"VeryHard_0_6", Main, 2, 0, 6}, Quests{"VeryHard_7_13", Main, 2, 7, 13},
                    Quests{"Events", Event, 0, 0, 99}, Quests{"EventsHard", Event, 1, 0, 99},
                    Quests{"EventsVeryHard", Event, 2, 0, 99}, Quests{"Days", Day, 0, 0, 6},
                    Quests{"DaysHard", Day, 1, 0, 6}, Quests{"DaysVeryHard", Day, 2, 0, 6}),
    [](const testing::TestParamInfo<Quests>& info) { return info.param.name; });

}  // namespace
