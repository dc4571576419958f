/*
 * Runs small trials of card draws, a routine that can be stopped, adverts and remote
 * configuration. The first three poll their buttons in Frame, and the action follows in the same
 * call that reports the press. The configuration trial is a routine of its own, which sets a
 * default, fetches, activates and then compares.
 */
#include "devtools/trials/test_components.h"

#include <fmt/format.h>

#include "app/base/console.h"
#include "engine/canvas/immediate_gui.h"
#include "platform/outside/advert_service.h"
#include "progression/cards/gasha_utility.h"
#include "services/remote_config_constants.h"

namespace {

constexpr int TESTED_GACHA = 3, DRAWS = 10'000;
constexpr ImmediateGui::Area FIRST_BUTTON{0, 0, 100, 60}, SECOND_BUTTON{0, 70, 100, 60};

void ShowAdvert(std::string_view placement) {
  // A press has no effect while an advert is showing or the placement is not ready; it is not kept
  // for later.
  if (AdvertService::IsReady(placement) && AdvertService::isInitialized() && !AdvertService::isShowing()) {
    AdvertService::Show(placement);
  }
}

}  // namespace

std::map<std::string, int> TestDatabase::CountDraws() {
  std::map<std::string, int> counts;
  for (int draw = 1; draw <= DRAWS; ++draw) {
    const auto card = GashaUtility::GetCardByRandom(TESTED_GACHA);
    if (!card || !card->unit) {
      Console::LogError(
          fmt::format("draw {} of the gacha pool {} gave no unit: the count ends there", draw, TESTED_GACHA));
      break;
    }
    ++counts[card->unit->prefab];
  }
  return counts;
}

void TestDatabase::Frame() {
  if (ImmediateGui::Button({0, 100, 200, 60}, "Test Get Card")) CountDraws();
}

void TestReactiveTimer::Frame() {
  if (ImmediateGui::Button(FIRST_BUTTON, "Start")) {
    // Otherwise a second press would leave two counts running, both adding to the same counter.
    _subscription.Stop();
    _subscription = RunDetached(*this, Count());
  }
  if (ImmediateGui::Button(SECOND_BUTTON, "Dispose")) _subscription.Stop();
}

Routine TestReactiveTimer::Count() {
  // The counter may end past 1: frames of 0.3 seconds take it through 0.3, 0.6 and 0.9 to 1.2.
  for (_counter = 0; _counter < 1; _counter += Clock::deltaTime()) co_await NextFrame();
}

void TestVidoAds::Created() {
  if (AdvertService::isSupported()) AdvertService::Initialize(ID);
}

void TestVidoAds::Frame() {
  if (ImmediateGui::Button(FIRST_BUTTON, "Default Ads")) ShowAdvert(AdvertService::DEFAULT_PLACEMENT);
  if (ImmediateGui::Button(SECOND_BUTTON, "Rewarded Ads")) ShowAdvert("rewardedVideo");
}

Routine RemoteConfigTest::Run() {
  const std::string key = RemoteConfigConstants::OPEN_ADDITIONAL_QUEST_VERSION;
  // The default differs from the value expected below, so falling back to it shows up in the log
  // as a failed check.
  RemoteConfig::SetDefaults({{key, "1.0"}});
  const RemoteConfig::FetchTask fetch = RemoteConfig::Fetch();
  co_await fetch;
  // Fetched values do not take effect for GetString until they are activated.
  RemoteConfig::ActivateFetched();
  if (const std::string value = RemoteConfig::GetString(key); value != "0.1") {
    Console::logger().Log(LogType::Assert, fmt::format("{} is \"{}\" and not \"0.1\"", key, value));
  }
}
