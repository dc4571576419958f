#pragma once

#include <map>
#include <string>

#include "battle/card_manager.h"
#include "battle/coin_data.h"
#include "battle/game_manager.h"
#include "battle/time_control.h"
#include "data/rows/upgrade_rows.h"
#include "support/game_test.h"

// The real battle scene, reached through its loading scene, with a script of the test's own in place of the
// first quest's.
class BattleTest : public GameTest {
 protected:
  // A base that does not fall, and no enemies.
  static constexpr const char* QUIET = "999999";
  // Units of the starter deck. The last two have skills.
  static constexpr int RECRUIT = 7, APPRENTICE = 13, AXEMAN = 17, RANGER = 19;

  void SetUp() override {}

  // Starts the game anew, and leaves it at the title with the quest chosen.
  void ChooseQuest(const std::string& script);
  // From unit id to copies.
  static void SetDeck(const std::map<int, int>& cards);
  static void Unlock(UpgradeID upgrade);
  // Until the scene's first frame, and until the start banner has gone.
  void LoadBattle();
  void BeginBattle();

  // Gives the coins for a card and taps it.
  void Deploy(int slot);
  void WaitForResult();

  static GameManager& game() { return *GameManager::instance(); }
  static CoinData& coins() { return *game().coin; }
  static CardButton& card(int slot) { return *CardManager::instance()->hands.at(slot); }
  static float clock() { return TimeControl::Instance()->totalTime.value(); }
  // The game time that passes in a second.
  float Pace();
};
