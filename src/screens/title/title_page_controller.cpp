/*
 * Chooses the first page to open and keeps the way from the title to the stage map behind the
 * terms of service. Started prepares the UI manager, the music volume and the sign-in, opens a
 * page according to the current run, and starts loading the terms. DOGameStart waits for that load
 * before it shows an error, the terms or the map.
 */
#include "screens/title/title_page_controller.h"

#include "app/base/game_data_manager.h"
#include "app/base/game_preference.h"
#include "app/base/option_data.h"
#include "app/base/sound_manager.h"
#include "data/assets/asset_bundle_loader.h"
#include "data/rows/quest_rows.h"
#include "platform/preference_store.h"
#include "progression/achievement_manager.h"
#include "services/veltra_ranking.h"
#include "ui/ui_manager.h"

namespace {

constexpr const char* TERMS_BUNDLE = "tos";

void OpenStageMap() { UIManager::instance()->ShowPage("NewStageQuestSelect"); }

void ApplyMusicVolume() { SoundManager::instance()->SetBGMVolume(OptionData::GetBGMVolume()); }

}  // namespace

void TitlePageController::Created() {
  if (PreferenceStore::GetBool(GamePreference::TITLE_IMAGE_CHANGE)) background->sprite = newImage;
}

void TitlePageController::Started() {
  UIManager::instance()->Initialize();
  ApplyMusicVolume();
  AchievementManager::GameServices::AuthenticateIfNeeded();
  OpenFirstPage();
  // Detached, because another page may switch this one off before the bundle has been let go.
  _termsLoad = RunDetached(*this, LoadTerms());
}

// A quest in the run decides where to return to: an event quest leads to the event page, any other
// to the stage map. Without one, the title shows.
void TitlePageController::OpenFirstPage() {
  const Ref<GameDataManager> run = GameDataManager::instance();
  if (!run) {
    UIManager::instance()->ShowPage("Title");
  } else if (!run->quest) {
    Show({});  // Past the history, so that the back key never leads here again.
  } else if (std::dynamic_pointer_cast<MstEventQuest>(run->quest)) {
    UIManager::instance()->ShowPage("EventSelect");
  } else {
    OpenStageMap();
  }
}

void TitlePageController::Show(const std::any& data) {
  BaseTitlePageController::Show(data);
  SoundManager::instance()->PlayBGM(bgm, false, true);
  ApplyMusicVolume();
}

void TitlePageController::OnBack() {
  BaseTitlePageController::OnBack();
  SoundManager::instance()->PlayBGM(bgm, false, true);
}

Routine TitlePageController::LoadTerms() {
  const auto text = AssetBundleLoader::LoadAssetAsync<TextAsset>(TERMS_BUNDLE, "tos");
  co_await text;
  const auto version = AssetBundleLoader::LoadAssetAsync<TextAsset>(TERMS_BUNDLE, "version");
  co_await version;
  // Both assets are needed; if one is missing, tos stays empty and DOGameStart shows the error.
  // The terms are built before the unloads, while the bundle is still held.
  if (text.asset() && version.asset()) tos.emplace(*version.asset(), *text.asset());
  // Each of the two loads holds the bundle.
  AssetBundleLoader::UnloadAssetBundle(TERMS_BUNDLE);
  AssetBundleLoader::UnloadAssetBundle(TERMS_BUNDLE);
}

// The wait keeps an early tap from taking terms that are still loading for terms that failed to
// load.
Routine TitlePageController::DOGameStart() {
  while (_termsLoad.running()) co_await NextFrame();
  UIManager& manager = *UIManager::instance();
  if (!tos) {
    manager.ShowErrorDialog();
  } else if (tos->CheckUpdateTOS()) {
    // Only agreeing has a callback, so a refusal does not open the map from here.
    manager.ShowOverlay("TOS", DialogArguments{.text = tos->tosText,
                                               .cancelText = "同意しない",
                                               .okText = "同意する",
                                               .okCallback = Bind(*this, &TitlePageController::AcceptTerms)});
  } else {
    OpenStageMap();
  }
}

void TitlePageController::AcceptTerms() {
  // Acceptance is recorded before the map opens; should that throw, the map stays closed.
  tos->AcceptTOS();
  OpenStageMap();
}

// The loading display goes up before the request and comes down once the call is done, which is
// checked every frame.
Routine TitlePageController::LoadRanking() {
  UIManager::instance()->ShowLoading();
  const VeltraRanking::Call view =
      VeltraRanking::instance()->ShowRankingList(static_cast<int>(QuestDifficulty::Normal));
  while (!view->isDone) co_await NextFrame();
  UIManager::instance()->HideLoading();
}

Routine TitlePageController::LoadShop() { co_await NextFrame(); }
