#include <fmt/format.h>

#include <map>
#include <random>

#include "data/data_services2.h"
#include "data/user_data.h"
#include "engine/core/application.h"
#include "progression/cards/player_card_data_model.h"
#include "progression/quests/quest_family.h"
#include "support/play_size.h"
#include "support/player.h"

namespace {

// Touches, holds, drags, the back key and the app going away, at random and for a long time, from a new
// installation and from a save that has seen everything. After each stretch the game starts again and goes
// to the map, and what it stored must still make sense. VELTRA_RANDOM_TOUCHES sets how many actions each
// save gets (200,000 before a release), VELTRA_RANDOM_SEED varies them.
class RandomPlayTest : public PlayerTest {
 protected:
  static constexpr int STRETCH = 1000;
  static constexpr int SAVED_DECK = 15;
  static constexpr Vec2 CANVAS{1136, 640};

  void Play(int actions) {
    for (int done = 0; done < actions; done += STRETCH) {
      for (int action = done; action < std::min(actions, done + STRETCH); ++action) {
        if (Application::quitting()) Restart();
        Act();
        ExpectNoDebt();
      }
      SCOPED_TRACE(fmt::format("after {} actions", std::min(actions, done + STRETCH)));
      RestartToMap();
      ExpectPlayableDecks();
    }
  }

  // The wallet is saved as soon as it changes, so the file is what the player has.
  static void ExpectNoDebt() {
    const UserData stored = UserData::LoadSaveData();
    ASSERT_GE(stored.gold(), 0);
    ASSERT_GE(stored.diamond(), 0);
    ASSERT_GE(stored.redDiamond(), 0);
  }

  // A stored deck is the starter deck or one that the deck page saved, of cards owned in as many copies.
  static void ExpectPlayableDecks() {
    std::map<int, int> owned;
    for (const TblUserUnit& unit : PlayerCardDataModel::LoadHaveCards()) owned[unit.unit_id] = unit.num;
    for (int deck_id = 1; deck_id <= PlayerCardDataModel::DECK_COUNT; ++deck_id) {
      const std::vector<TblUserDeck> deck = PlayerCardDataModel::GetDeck(deck_id);
      int cards = 0;
      for (const TblUserDeck& row : deck) {
        cards += row.num;
        EXPECT_GT(row.num, 0) << "deck " << deck_id;
        EXPECT_LE(row.num, owned[row.unit_id]) << "deck " << deck_id << ", unit " << row.unit_id;
      }
      if (deck.empty() || cards == SAVED_DECK) continue;
      EXPECT_THAT(deck, testing::UnorderedElementsAreArray(PlayerCardDataModel::GetInitialDeck(deck_id)))
          << "deck " << deck_id << " has " << cards << " cards";
    }
  }

  // Mostly on controls that would take the touch, since a random point mostly hits nothing.
  void Act() {
    const int kind = Roll(100);
    if (kind < 40) {
      const std::vector<std::string> buttons = driver->Buttons();
      if (buttons.empty()) return driver->Frames(Roll(10) + 1);
      const std::string& button = buttons[Roll(buttons.size())];
      if (kind < 32) {
        driver->Tap(button);
      } else {
        driver->Hold(0.2 + Roll(15) / 10.0, button);
      }
    } else if (kind < 70) {
      driver->TapAt(Point());
    } else if (kind < 85) {
      driver->Drag(Point(), Point());
    } else if (kind < 89) {
      driver->Wheel(static_cast<float>(Roll(7)) - 3);
    } else if (kind < 96) {
      driver->Back();
    } else {
      driver->Pause();
      driver->Frames(Roll(30));
      driver->Resume();
    }
    if (!Application::quitting()) driver->Frames(Roll(10) + 1);
  }

  Vec2 Point() {
    return {static_cast<float>(Roll(static_cast<int>(CANVAS.x))),
            static_cast<float>(Roll(static_cast<int>(CANVAS.y)))};
  }

  int Roll(std::size_t below) {
    return std::uniform_int_distribution<int>(0, static_cast<int>(below) - 1)(random);
  }

  const int actions = PlaySize("VELTRA_RANDOM_TOUCHES", 1500);
  std::mt19937 random{static_cast<unsigned>(PlaySize("VELTRA_RANDOM_SEED", 1))};
};

TEST_F(RandomPlayTest, FromANewInstallation) { Play(actions); }

TEST_F(RandomPlayTest, FromASaveThatHasSeenEverything) {
  ReachMap();
  for (QuestKey key = FIRST_QUEST; const auto quest = MainQuests::FindQuest(key);) {
    SettleWin(key);
    key = quest->is_boss ? QuestKey{key.group + 1, 1, 0} : QuestKey{key.group, key.quest_id + 1, 0};
  }
  UnlockEvents();
  for (const MstUnit& unit : PlayerCardDataModel::GetAllMstUnit()) {
    PlayerCardDataModel::InsertOrUpdateTblUserUnit(unit, 40);
    PlayerCardDataModel::LevelUp(std::min(30, PlayerCardDataModel::GetMaxLevel(unit.unit_id)), unit.unit_id);
  }
  SetBalances(2'000'000'000, 500'000, 50'000);
  Restart();
  Play(actions);
}

}  // namespace
