#pragma once

#include <string>
#include <string_view>

#include "app/base/singleton_component.h"

// Asks the player to rate the game, once after a certain quest and once after a rare draw, and offers those
// who are unhappy a mail to the support instead.
class RateMyApp final : public SingletonComponent<RateMyApp> {
 public:
  enum class RateType { Quest, Gacha };

  static constexpr std::string_view QUEST_PREF_KEY = "RATE_MY_APP_QUEST_KEY";
  static constexpr std::string_view GACHA_PREF_KEY = "RATE_MY_APP_GACHA_KEY";

  // The game's number in the other platform's store. Nothing reads it.
  int _iosID = 0;

  static std::string GetStoreUrl();
  static std::string_view androidID();
  bool CanReviewInApp() const { return _canReviewInApp; }

  bool IsShowRateMyAppOnSceneLoad() const;
  bool IsShowRateMyAppOnGacha() const;
  // Uses the trigger up, whatever the player then answers.
  void ShowRateMyApp(RateType type) const;

  static void RequestReview();
  static Routine ShowMailOverlay();
  static void SendMail(std::string_view address, std::string_view subject, std::string_view message);
  // A blank becomes "%20": mail programs would show a "+" as it stands.
  static std::string MyEscapeURL(std::string_view text);

 private:
  // The store's own review sheet is not offered here, so nothing sets it.
  bool _canReviewInApp = false;
};
