#include "support/battle_test.h"

#include <nlohmann/json.hpp>

#include "app/base/game_data_manager.h"
#include "app/base/scene_loader.h"
#include "platform/files.h"
#include "progression/cards/player_card_data_model.h"
#include "progression/quests/stage_quest_model.h"
#include "progression/upgradable_parameter_model.h"
#include "support/platform_test.h"
#include "ui/ui_manager.h"

void BattleTest::ChooseQuest(const std::string& script) {
  Quit();
  PublishScript(script);
  Start();
  driver->WaitScene("Title");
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

void BattleTest::WaitForResult() {
  driver->WaitUntil(
      "the result", [] { return !UIManager::instance()->pages().empty(); }, 600);
}

// The content folder becomes one of links to the built content, but for the scripts and the manifest.
void BattleTest::PublishScript(const std::string& script) {
  namespace fs = std::filesystem;
  constexpr const char* BUNDLES = "production-v1/Android";
  const fs::path built = Platform::DefaultContentFolder(), content = folder.path() / "content",
                 bundles = content / BUNDLES;
  fs::remove_all(content);
  fs::create_directories(bundles);
  fs::create_directory_symlink(built / "packaged", content / "packaged");
  for (const auto& file : fs::directory_iterator(built / BUNDLES))
    fs::create_symlink(file, bundles / file.path().filename());
  options.platform.contentFolder = content;

  auto manifest = nlohmann::json::parse(files::Read(bundles / "Android"));
  fs::remove(bundles / "Android");
  fs::remove(bundles / "stage");
  WriteZip(bundles / "stage", {{"trial.txt", script}});
  manifest["bundles"]["stage"] = {{"hash", Hash128::Of(files::Read(bundles / "stage")).ToString()}};
  files::WriteWhole(bundles / "Android", manifest.dump());
}
