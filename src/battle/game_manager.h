#pragma once

#include "battle/battlefield.h"
#include "data/rows/quest_types.h"

// The course of one battle. It keeps the game stopped until the start banner has played, turns the deck's
// equipment into skills, and ends the battle once, with the first base that falls. The fight goes on behind
// the result page.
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
  // Once the player has read that storing failed. A battle that has ended may have no result to show, or
  // half of one, so the way on is the map, which shows what was stored; a battle that runs goes on.
  void AfterStorageFailure();

  void Created() override;
  void Started() override;

 private:
  // False when the battle was over already.
  bool Finish();
  Routine StartAnimation();
};
