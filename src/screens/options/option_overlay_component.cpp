/*
 * Ties the controls of the options overlay to the stored options. Show copies the stored values
 * into the controls, and the change handlers carry the player's input back. Switches write at
 * once, while slider moves go to the sound manager and are written by SaveBGMAndSESettings. Both
 * ways of writing compare with the stored value first.
 */
#include "screens/options/option_overlay_component.h"

#include "app/base/option_data.h"
#include "app/base/sound_manager.h"
#include "app/base/storage_failure.h"
#include "platform/outside/notifications.h"
#include "platform/packaged_resources.h"
#include "services/social_share_controller.h"
#include "services/video_recording.h"
#include "ui/ui_manager.h"

namespace {

void ShowPackagedText(const std::string& name) {
  const TextAsset text = PackagedResources::LoadText(name);
  // Without the packaged text no overlay opens. License and credits share the same overlay and
  // differ in the text alone.
  if (text) UIManager::instance()->ShowOverlay("License", DialogArguments{.text = *text, .okText = "OK"});
}

}  // namespace

void OptionOverlayComponent::Show(const std::any& data) {
  if (debugButton) debugButton->SetActive(false);
  BaseOverlayComponent::Show(data);
  // The handlers may run while these values are being set. They then find what is already stored
  // and write nothing.
  bgmSlider->set_value(OptionData::GetBGMVolume());
  seSlider->set_value(OptionData::GetSEVolume());
  alwaysShowStory->set_isOn(OptionData::GetAlwaysShowStory());
  notificationSetting->set_isOn(OptionData::GetEnableNotification());
  // The logout button is optional, so whatever follows this line must depend on it.
  if (!twitterLogout) return;
  // Hides the whole row and not just the button. The interactable state is still kept in step with
  // the login.
  twitterLogout->object().parent()->SetActive(false);
  twitterLogout->interactable = SocialShareController::instance()->twitter()->IsLogin();
}

// Changes what is heard and leaves storing to SaveBGMAndSESettings, so dragging does not write at
// each step.
void OptionOverlayComponent::OnChangeBGMValue(float v) { SoundManager::instance()->SetBGMVolume(v); }

void OptionOverlayComponent::OnChangeSEValue(float v) { SoundManager::instance()->SetSEVolume(v); }

// Only what has changed is stored: showing and closing the overlay write nothing.
void OptionOverlayComponent::SaveBGMAndSESettings() {
  const float bgm = bgmSlider->value(), se = seSlider->value();
  // Each volume is compared by itself, so moving one slider does not write the other.
  if (bgm != OptionData::GetBGMVolume()) OptionData::SetBGMVolume(bgm);
  if (se != OptionData::GetSEVolume()) OptionData::SetSEVolume(se);
}

// Showing the overlay sets the boxes to what is stored, which they tell as a change.
void OptionOverlayComponent::OnToggleAlwaysStoryShow(bool v) {
  if (v != OptionData::GetAlwaysShowStory()) OptionData::SetAlwaysShowStory(v);
}

void OptionOverlayComponent::OnToggleNotification(bool v) {
  if (v != OptionData::GetEnableNotification()) OptionData::SetEnableNotification(v);
  // This stands outside the comparison above: an off value cancels the reminders even if off is
  // already stored.
  if (!v) StoreIfPossible("cancelling the reminders", Notifications::CancelAll);
}

void OptionOverlayComponent::OnClickLicense() { ShowPackagedText("License"); }

void OptionOverlayComponent::OnClickCredit() { ShowPackagedText("Credits"); }

void OptionOverlayComponent::OnClickTwitterLogout() {
  const auto channel = SocialShareController::instance()->twitter();
  if (!channel->IsLogin()) return;
  channel->Logout();
  // Set by hand, as the state is otherwise read only when the overlay is shown.
  twitterLogout->interactable = false;
}

void OptionOverlayComponent::OnClickVideoList() { VideoRecording::instance()->PresentVideoList(); }
