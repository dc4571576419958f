/*
 * Sends a message and a screenshot to Twitter through the share sheet, with a login that is
 * finished before anyone polls it.
 */
#include "services/social_share_controller.h"

#include <fmt/format.h>

#include "platform/outside/share_sheet.h"

bool SocialShareController::AndroidAndIOS10Twitter::IsAvailable() const {
  return ShareSheet::IsAvailable(SocialNetwork::Twitter);
}

auto SocialShareController::AndroidAndIOS10Twitter::Login() -> std::shared_ptr<const TwitterAsync> {
  // The code stays 0 and the error empty, which reads as success at the first poll.
  return std::make_shared<TwitterAsync>(TwitterAsync{.isDone = true});
}

void SocialShareController::AndroidAndIOS10Twitter::ComposeWithScreenShot(std::string_view message) {
  if (!IsAvailable()) return;
  // "Hi" goes out as "Hi #ヴェルトラ戦記".
  ShareSheet::ComposeWithScreenshot(SocialNetwork::Twitter,
                                    fmt::format("{} {}", message, fmt::join(hashtags, " ")));
}

auto SocialShareController::TwitterFactory::CreateInstance() -> std::unique_ptr<ITwitterShare> {
  return std::make_unique<AndroidAndIOS10Twitter>();
}
