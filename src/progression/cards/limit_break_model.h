#pragma once

#include <vector>

#include "data/rows/unit_rows.h"

// A unit's level is capped by the step that it stands on. A limit break moves it on to the next step of its
// group, for a number of one item. Steps last for the run.
class LimitBreakModel final {
 public:
  // Lowest cap first.
  static const std::vector<MstLimitBreakLevel>& GetLimitBreakLevels(int group_id);
  // None past the end of the group.
  static const MstLimitBreakLevel* GetCurrentLimitBreakLevel(const TblUserUnit& unit);
  static const MstLimitBreakLevel* GetNextLimitBreakLevel(const TblUserUnit& unit);

  // Whether the unit has reached a cap that can be broken.
  static bool NeedLimitBreak(const TblUserUnit& unit);
  // Whether the wallet holds the items for it, whatever the unit's level.
  static bool EnableDoLimitBreak(const TblUserUnit& unit);
  // Stores the unit on its next step and returns it so. The caller then takes the items of the old step.
  static TblUserUnit DoLimitBreak(TblUserUnit unit);
  // The same, with the items of the old step taken, as one trade.
  static TblUserUnit BuyLimitBreak(const TblUserUnit& unit);
};
