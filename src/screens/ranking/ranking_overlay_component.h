#pragma once

#include <string>
#include <utility>

#include "ui/dialog_overlay_component.h"

// The choice of leaderboards. A player who is not signed in is asked to first; closing the overlay meanwhile
// drops the request.
class RankingOverlayComponent final : public DialogOverlayComponent {
 public:
  void OnClickShowRanking(std::string id) { StartRoutine(ShowRanking(std::move(id))); }

 private:
  static Routine ShowRanking(std::string id);
};
