/*
 * Opens a leaderboard once the game service is ready. The routine checks that the service exists,
 * signs the player in if needed, and ends with a dialog if either step fails.
 */
#include "screens/ranking/ranking_overlay_component.h"

#include "services/veltra_ranking.h"
#include "ui/ui_manager.h"

Routine RankingOverlayComponent::ShowRanking(std::string id) {
  const Ref<VeltraRanking> ranking = VeltraRanking::instance();
  if (!ranking->IsAvailable()) {
    UIManager::instance()->ShowDialog("ランキング機能は利用できません", {}, "はい");
    co_return;
  }
  if (!ranking->IsAuthenticated()) {
    // The call is polled once a frame, and a non-empty error text marks failure.
    const VeltraRanking::Call sign_in = ranking->Authenticate();
    while (!sign_in->isDone) co_await NextFrame();
    if (!sign_in->error.empty()) {
      UIManager::instance()->ShowDialog(
          "エラーが発生しました。アカウント・ネットワークを確認して再度お試しください。\n" + sign_in->error,
          {}, "はい");
      co_return;
    }
  }
  ranking->ShowRankingList(id);
}
