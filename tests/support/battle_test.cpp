/*
 * Drives the real game to a battle and through it. A test chooses the quest first, which restarts
 * the game, then sets its deck and upgrades, and then loads the battle scene. Cards are played by
 * taps, and time is read from the battle's own clock.
 */
#include "support/battle_test.h"

#include <cmath>

#include "app/base/game_data_manager.h"
#include "app/base/scene_loader.h"
#include "progression/cards/player_card_data_model.h"
#include "progression/quests/stage_quest_model.h"
#include "progression/upgradable_parameter_model.h"
#include "support/altered_content.h"
#include "ui/ui_manager.h"

void BattleTest::ChooseQuest(const std::string& script) {
  Quit();
  // The folder is rebuilt and set between quitting and starting, so the new run opens the altered
  // bundle.
  options.platform.contentFolder =
      ContentWithBundle(folder.path() / "content", "stage", {{"trial.txt", script}});
  Start();
  driver->WaitScene("Title");
  // The sign-in prompt is looked for only once, so it gets a second to appear.
  driver->Seconds(1);
  if (driver->IsActive("System/SignIn")) driver->TapWhenReady("System/SignIn/Cancel");

  const auto data = GameDataManager::instance();
  data->t_quest = StageQuestModel::GetOpenQuests(0).at(QuestDifficulty::Normal).front();
  data->quest = data->t_quest->mst();
  data->quest->script = "trial";
}

void BattleTest::SetDeck(const std::map<int, int>& cards) {
  std::vector<TblUserDeck> rows;
  for (const auto& [unit, copies] : cards) {
    // A unit already owned keeps its row; `copies` then counts only for the deck.
    if (PlayerCardDataModel::GetCachedTblUserUnit(unit) == nullptr) {
      PlayerCardDataModel::InsertOrUpdateTblUserUnit(PlayerCardDataModel::GetCachedMstUnit(unit), copies);
    }
    rows.push_back({1, unit, copies});
  }
  PlayerCardDataModel::UpdateDeckData(rows);
}

void BattleTest::Unlock(UpgradeID upgrade) { UpgradableParameterModel::instance().Unlock(upgrade); }

void BattleTest::LoadBattle() {
  SceneLoader::instance()->LoadScene("Card", true);
  driver->WaitScene("Card");
}

void BattleTest::BeginBattle() {
  LoadBattle();
  driver->WaitGone("StartText");
}

void BattleTest::Deploy(int slot) {
  coins().coin.set_value(coins().maxCoin);
  driver->Tap(card(slot).object());
}

float BattleTest::Pace() {
  const float before = clock();
  driver->Seconds(1);
  // Rounded to hundredths, so that 1.4998 compares equal to 1.5.
  return std::round((clock() - before) * 100) / 100;
}

void BattleTest::WaitForResult() {
  driver->WaitUntil(
      "the result", [] { return !UIManager::instance()->pages().empty(); }, 600);
}
