#include "services/rate_my_app.h"

#include <fmt/format.h>

#include "app/base/game_data_manager.h"
#include "data/data_services2.h"
#include "data/rows/quest_rows.h"
#include "platform/device.h"
#include "platform/net/url.h"
#include "platform/platform.h"
#include "platform/preference_store.h"
#include "ui/three_button_overlay_component.h"
#include "ui/ui_manager.h"

namespace {

void Rate() {
  PreferenceStore::SetBool(RateMyApp::QUEST_PREF_KEY, true);
  PreferenceStore::SetBool(RateMyApp::GACHA_PREF_KEY, true);
  RateMyApp::RequestReview();
}

void Complain() {
  UIManager::instance()->HideOverlay();
  RunDetached(RateMyApp::ShowMailOverlay());
}

void ComposeFeedback() {
  RateMyApp::SendMail(
      Platform::settings().support_mail, "【要望・バグ】: 自由に入力してください",
      fmt::format("【詳細】\n\n\n【APP Version】\n{0}\n\n【OS】\n{1}\n\n 【デバイス】\n{2}\n\n",
                  Device::APP_VERSION, Device::operatingSystem(), Device::model()));
}

}  // namespace

std::string RateMyApp::GetStoreUrl() { return fmt::format("market://details?id={}", androidID()); }

std::string_view RateMyApp::androidID() { return Device::APP_IDENTIFIER; }

bool RateMyApp::IsShowRateMyAppOnSceneLoad() const {
  if (PreferenceStore::GetBool(QUEST_PREF_KEY)) return false;
  const GameConfig::RateMyAppQuest& quest = GameDataManager::instance()->config.rateMyAppQuest;
  return UserDB()
             .Table<TblQuest>()
             .Where(&TblQuest::stage_id, quest.stage_id)
             .Where(&TblQuest::quest_id, quest.quest_id)
             .Where(&TblQuest::clear_status, Is::NotEqual, 0)
             .Count() > 0;
}

bool RateMyApp::IsShowRateMyAppOnGacha() const { return !PreferenceStore::GetBool(GACHA_PREF_KEY); }

// A commit of its own, after the draw or the win that led here: the prompt belongs to no trade, and a kill
// between the two at worst asks once more.
void RateMyApp::ShowRateMyApp(RateType type) const {
  PreferenceStore::SetBool(type == RateType::Gacha ? GACHA_PREF_KEY : QUEST_PREF_KEY, true);
  UIManager::instance()->ShowOverlay(
      "ThreeButtonDialog",
      ThreeButtonOverlayComponent::DialogArguments{.text = "ゲームを楽しんでいただいていますか？\n開発者の励"
                                                           "みになるのでぜひともレビューをお願い致します！",
                                                   .leftText = "バグがある",
                                                   .centerText = "不満がある",
                                                   .rightText = "評価をする",
                                                   .rightCallback = Rate,
                                                   .centerCallback = Complain,
                                                   .leftCallback = Complain});
}

void RateMyApp::RequestReview() { Device::OpenUrl(GetStoreUrl()); }

Routine RateMyApp::ShowMailOverlay() {
  UIManager::instance()->ShowConfirmDialog("バグ報告・ご不満な点はフィードバックをお願い致します！",
                                           "後にする", "メールする", ComposeFeedback);
  co_return;
}

void RateMyApp::SendMail(std::string_view address, std::string_view subject, std::string_view message) {
  Device::OpenUrl(
      fmt::format("mailto:{}?subject={}&body={}", address, MyEscapeURL(subject), MyEscapeURL(message)));
}

std::string RateMyApp::MyEscapeURL(std::string_view text) { return url::Escape(text); }
