#pragma once

#include "app/base/singleton_component.h"

// Where adverts between battles would be paced. The game shows none.
class InterstitialAdvertisement final : public SingletonComponent<InterstitialAdvertisement> {
 public:
  int minShowQuitAdvertisementCount = 0;
  int maxShowQuitAdvertisementCount = 0;
  // Set when the player retreats from a battle.
  bool IsNeedCalculateQuitAdvertisements = false;
  int minShowLoseAdvertisementCount = 1;
  int maxShowLoseAdvertisementCount = 4;

  void Created() override { object().SurviveSceneLoads(); }

  void ShowQuitInterstitialAdvertisementIfNeeded() {}
  void ShowLoseInterstitialAdvertisementIfNeeded() {}
};
