#pragma once

#include <optional>

#include "battle/battlefield.h"
#include "data/rows/quest_types.h"
#include "progression/quests/game_result_factory.h"

// The course of one battle. It keeps the game stopped until the start banner has played, turns the deck's
// equipment into skills, and ends the battle once, with the first base that falls. The fight goes on behind
// the result page.
//
// A win that the save cannot take is not lost with the notice: the result page shows it as not stored, and
// the player may store it once there is room, as the same settling of the same victory, or give it up.
class GameManager final : public Battlefield {
 public:
  // The player's base.
  Ref<SceneObject> playerLife;
  // The start banner. An animator below it has the trigger "Start".
  Ref<SceneObject> StartText;

  static Ref<GameManager> instance() { return Battlefield::instance().As<GameManager>(); }
  static void PlaySE(ClearStatus clearStatus);

  void OnFinishStartAnimation();
  void OnGameClear();
  void OnGameOver();
  // Once the player has read that storing failed, as a video's reward may fail after the result. A battle
  // that has ended goes on to the map, which shows what was stored; a battle that runs goes on.
  void AfterStorageFailure();
  // For a win that was not stored: the record as stored now, or none while the save still cannot take it, or
  // when there is no such win, as once it has been stored.
  std::optional<ResultData> StoreWinAgain();
  // Leaves for the map with the win unstored.
  void GiveUpWin();

  void Created() override;
  void Started() override;

 private:
  // False when the battle was over already.
  bool Finish();
  Routine StartAnimation();
  // The record of the win, as stored or as not stored.
  ResultData SettleWin(const GameResultFactory::Victory& victory);
  void LeaveForTheMap();

  // The win that the save could not take, until it does or the player gives it up.
  std::optional<GameResultFactory::Victory> unsavedWin;
  // The change that may have stored it after all, when its commit failed in doubt.
  std::optional<int> winInDoubt;
};
