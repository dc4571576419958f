#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/rows/quest_rows.h"
#include "data/rows/unit_rows.h"
#include "data/rows/upgrade_rows.h"
#include "support/player.h"

// A player who starts from a new install and gets on by touches alone, with nothing but what the game pays:
// between battles they take their rewards, buy the faster battle and auto-play, draw with what they have
// saved, build a deck of their best cards and raise it evenly. Decisions read the game's state; every action
// is a touch. Nothing is bought in the store, and no day goes by.
class CampaignPlayer : public PlayerTest {
 protected:
  struct Outcome {
    bool won = false;
    // Of game time.
    float seconds = 0;
  };

  void SetUp() override {
    PlayerTest::SetUp();
    ReachMap();
  }

  // From the map through the deck page, the battle and any story, back to the map.
  Outcome PlayMain(QuestKey quest, bool playing = true);
  // From the end of the start banner. A player who fights sets the fastest speed that they have and
  // switches auto-play on once they own it.
  Outcome FightAndLeave(bool playing = true);
  // Straight into the battle of an open quest, with no deck page and no story.
  Outcome PlayDirectly(std::shared_ptr<ITblQuest> quest);
  // Everything worth doing between battles.
  void Prepare();

  void TakeAchievements();
  void BuyUpgrades();
  void DrawCards();
  void EditDeck();
  void RaiseDeck();
  void ResetProgress();

  // The best cards owned, up to three copies of each: a rarity is worth a few levels.
  static std::map<int, int> BestDeck();
  static int CurrentDeckId();
  // The units of the deck in use, each once.
  static std::vector<int> DeckUnits();
  // The mean level of its cards, copy by copy.
  static double DeckLevel();

 private:
  void TakeTheFastestSeat();
  void BackToMap();
  void CloseDialog();
  void Buy(UpgradeID upgrade);
  // In a new level or a limit break. False when neither can be had.
  bool Raise(int unit_id);

  // Whose level-up overlay is open.
  int shown_unit = 0;
};
