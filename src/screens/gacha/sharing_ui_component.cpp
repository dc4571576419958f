/*
 * Offers to post a screenshot and then passes control on. Show keeps the argument and refreshes
 * the widgets, Share opens the composer for the chosen network, and Close hides the overlay before
 * it runs the next step.
 */
#include "screens/gacha/sharing_ui_component.h"

#include <utility>

#include "app/base/sound_manager.h"
#include "platform/system/toast.h"
#include "ui/ui_manager.h"

void SharingUIComponent::Show(const std::any& data) {
  // The pointer form of any_cast yields null for another type instead of throwing, and the empty
  // argument that replaces it has no next step.
  const auto* given = std::any_cast<SharingArgument>(&data);
  args = given != nullptr ? *given : SharingArgument();
  SoundManager::instance()->PlaySEByRandomChannel(SEData::CardGet);
  if (given == nullptr) UIManager::instance()->HideOverlay(object());
  UpdateView();
}

void SharingUIComponent::UpdateView() {
  postMessage.clear();
  messgae->text = postMessage;
  twitter->object().SetActive(ShareSheet::IsAvailable(SocialNetwork::Twitter));
  facebook->object().SetActive(ShareSheet::IsAvailable(SocialNetwork::Facebook));
}

void SharingUIComponent::Close() {
  UIManager::instance()->HideOverlay(object());
  // Taking the step out first keeps a second Close from running it again.
  if (const auto next = std::exchange(args.next, nullptr)) next();
}

void SharingUIComponent::Share(SocialNetwork type) {
  if (ShareSheet::IsAvailable(type)) ShareSheet::ComposeWithScreenshot(type, postMessage, FinishSharing);
}

void SharingUIComponent::FinishSharing(ShareResult result) {
  // Other results pass without a message.
  if (result == ShareResult::Posted) Toast::Show("投稿しました");
}
