/*
 * Gathers the components that serve the whole game on one object. The settings, the configuration
 * and the texts come first, read from packaged JSON files while the scene is being built, and the
 * application and the outside services are added after them.
 */
#include "scenes/boot_scene.h"

#include "app/base/game_data_manager.h"
#include "app/base/game_settings.h"
#include "app/base/localize_services.h"
#include "app/base/tween_initializer.h"
#include "app/loading/veltra2_application.h"
#include "platform/packaged_resources.h"
#include "progression/cards/multiple_deck_manager.h"
#include "services/interstitial_advertisement.h"
#include "services/network_connection.h"
#include "services/rate_my_app.h"
#include "services/veltra_analytics.h"
#include "services/veltra_ranking.h"
#include "services/video_advertisement.h"
#include "services/video_recording.h"

void BuildBootScene(Scene& scene) {
  SceneObject& boot = scene.Add("GameDataManager");
  // The same word as the name, so a search by either finds the object.
  boot.tag = "GameDataManager";
  boot.Add<GameSettings>();
  boot.Add<TweenInitializer>();
  // `value()` insists on a result: without the packaged file the scene is not built, rather than
  // started with an empty configuration.
  boot.Add<GameDataManager>().config =
      GameConfig::FromJson(PackagedResources::ReadFile("game_config.json").value());
  // A list, here with a single set of texts.
  boot.Add<LocalizeServices>().texts = {
      TextData::FromJson(PackagedResources::ReadFile("texts.json").value())};
  boot.Add<Veltra2Application>();
  boot.Add<MultipleDeckManager>();

  boot.Add<NetworkConnection>();
  boot.Add<RateMyApp>();
  boot.Add<VeltraRanking>();
  boot.Add<VeltraAnalytics>();
  boot.Add<VideoAdvertisementInitialize>();
  boot.Add<InterstitialAdvertisement>();
  boot.Add<VideoRecording>();
}
