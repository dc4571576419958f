#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/rows/quest_types.h"
#include "support/game_test.h"

// The whole game, with the steps that tests of its screens share. The first group goes by touches; the second
// takes short cuts through the rules, and needs the title to have been reached.
class PlayerTest : public GameTest {
 protected:
  // In the footer's order.
  enum class Tab { Quest, Event, Deck, LevelUp, Gacha, Achievements, Options };

  static constexpr QuestKey FIRST_QUEST{0, 1, 0};
  static constexpr const char* START_BUTTON = "Canvas/Pages/Title/TitleBackground/StartButton";
  static constexpr const char* BATTLE_BUTTON = "Canvas/Pages/DeckSelect/Footer/Button/Button";
  // The level-up pages.
  static inline const std::string LEVEL_UP_GRID =
      "Canvas/Pages/LevelUpUnitSelect/Content/Scroll View/Viewport/Content";
  static inline const std::string LEVEL_UP_DETAIL = "Canvas/Overlay/UnitLevelUpDetail/Background";
  static inline const std::string LEVEL_UP_BUTTON = LEVEL_UP_DETAIL + "/LevelUpButton/LevelUpButton";
  static inline const std::string LIMIT_BREAK_BUTTON = LEVEL_UP_DETAIL + "/LimitBreakButton/LimitBreakButton";

  // From the start of a run. A new installation's sign-in is declined.
  void ReachTitle();
  // On from there, accepting the terms when they come up.
  void ReachMap();
  void RestartToMap();
  // Until it is the current page of the menus and takes touches.
  void WaitPage(const std::string& name);
  // And waits for its page or overlay. The event tab is locked until `UnlockEvents`.
  void OpenTab(Tab tab);
  // From the map, or a quest list open over it, to the stage's quest list.
  void OpenStage(int stage_id);
  // From an open quest list to the deck page. Rows count from 0.
  void ChooseRow(int row);
  // From the map to the deck page, for a main quest.
  void ChooseQuest(QuestKey quest);
  // Waits for the scene, skipping the story that may come before it.
  void SkipStoryTo(const std::string& scene);
  // Reads a story to its end by tapping, and waits for the scene that follows it.
  void ReadStoryUntil(const std::string& scene);
  // On either shop's page, the path of the row whose title begins so, scrolled into sight.
  std::string ShopRow(const std::string& title);

  // From the end of the start banner to the battle's end. A fighting player pays for the cheapest card of the
  // hand, raises the base's level when its cap is too low for that card, and fires every skill that is ready.
  // Returns whether the battle was won.
  bool Fight(bool playing = true);
  // Presses on through every page of the result, passing up a video, and names the pages.
  std::vector<std::string> LeaveResult();

  // Settles a three-star win of an open main quest, rewards and all. The map shows it from its next opening.
  static void SettleWin(QuestKey quest);
  // Does so for every Normal quest up to and including this one that has not been won. The review prompt that
  // this may earn counts as seen.
  static void ClearThrough(int stage_id, int quest_id);
  static void UnlockEvents();
  // Sets the three balances and saves them.
  static void SetBalances(std::int64_t gold, std::int64_t diamond, std::int64_t red_diamond);
};
