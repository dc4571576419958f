#pragma once

#include "app/base/game_data_manager.h"
#include "progression/result_data.h"

class UnitLifeComponent;

// Settles a finished battle of the quest in `GameDataManager`, and makes the record that the result page
// shows. A win stores the progress, runs the quest's hooks, pays the rewards and saves the wallet, all within
// the call. A loss stores no progress.
class GameResultFactory final {
 public:
  // All that the rules need to know of a won battle.
  struct Victory {
    float time = 0;  // On the battle's clock.
    float baseLife = 0;
    float baseMaxLife = 0;
  };

  // For the battle to call. They read its clock, and so are defined in battle/.
  static ResultData CreateWinInstance(GameDataManager::BattleType battleType,
                                      const UnitLifeComponent& playerBase);
  static ResultData CreateLoseInstance(GameDataManager::BattleType battleType);

  static ResultData SettleWin(const Victory& victory);
  // What a won battle comes to before anything is stored or paid: its time, its stars and its quest.
  static ResultData JudgeWin(const Victory& victory);
  static ResultData SettleLoss(float time);
};
