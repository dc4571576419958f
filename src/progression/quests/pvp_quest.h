#pragma once

#include "data/rows/quest_rows.h"

// The quest of a battle against an opponent's deck. It exists only in memory: it has no player row, and
// winning it unlocks nothing.
class PvPQuest final : public IMstQuest {
 public:
  PvPQuest();

  // Drawn anew at every call.
  std::string background_image() const override;
  std::string GetTitleText() const override { return "PvP"; }
};
