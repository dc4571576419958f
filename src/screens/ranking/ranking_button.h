#pragma once

#include "services/veltra_ranking.h"
#include "ui/ui_manager.h"

// The way to the leaderboards. Its object is there only on a device that has the game service.
class RankingButton final : public Component {
 public:
  void OnClick() { UIManager::instance()->ShowOverlay("Ranking", DialogArguments{.okText = "閉じる"}); }

  void Created() override { object().SetActive(VeltraRanking::instance()->IsAvailable()); }
};
