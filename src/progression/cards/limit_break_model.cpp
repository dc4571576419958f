/*
 * Reads the limit-break steps of a group once, sorts them by level, and finds a unit's current and
 * next step by its stored position in that list. The checks and the purchase all go through this
 * lookup, and the row methods of MstUnit and TblUserUnit at the end forward to it. Breaking a
 * limit only moves the position on by one; the unit's level is left alone.
 */
#include "progression/cards/limit_break_model.h"

#include <algorithm>

#include "data/master_cache.h"
#include "data/user_data.h"
#include "engine/core/run.h"
#include "progression/cards/player_card_data_model.h"
#include "progression/wallet_trade.h"

namespace {

const RunLocal<MasterCache<MstLimitBreakLevel, &MstLimitBreakLevel::level_id>> cachedMstLimitBreakLevel;
// Step pointers handed out point into these lists, so a list must not be changed once it is
// stored.
const RunLocal<std::map<int, std::vector<MstLimitBreakLevel>>> cachedLevelGroup;

std::vector<MstLimitBreakLevel> ReadSteps(int group_id) {
  using Member = MstLimitBreakLevelGroup;
  std::vector<MstLimitBreakLevel> steps;
  for (const Member& member : MasterDB().Table<Member>().Where(&Member::group_id, group_id).ToList()) {
    steps.push_back(cachedMstLimitBreakLevel->Get(member.level_id));
  }
  // A unit stores a position, not a step id, so this order decides which step it stands on.
  std::ranges::stable_sort(steps, {}, &MstLimitBreakLevel::level);
  return steps;
}

const MstLimitBreakLevel* StepAt(const TblUserUnit& unit, int position) {
  const auto& steps = unit.GetMstUnit().GetLimitBreakLevels();
  // With three steps the positions 0 to 2 are valid; 3, the place after the last one, gives null.
  return position >= 0 && position < std::ssize(steps) ? &steps[position] : nullptr;
}

}  // namespace

const std::vector<MstLimitBreakLevel>& LimitBreakModel::GetLimitBreakLevels(int group_id) {
  if (!cachedLevelGroup->contains(group_id)) cachedLevelGroup->emplace(group_id, ReadSteps(group_id));
  return cachedLevelGroup->at(group_id);
}

const MstLimitBreakLevel* LimitBreakModel::GetCurrentLimitBreakLevel(const TblUserUnit& unit) {
  return StepAt(unit, unit.current_level_group_index);
}

const MstLimitBreakLevel* LimitBreakModel::GetNextLimitBreakLevel(const TblUserUnit& unit) {
  return StepAt(unit, unit.current_level_group_index + 1);
}

bool LimitBreakModel::NeedLimitBreak(const TblUserUnit& unit) {
  const MstLimitBreakLevel* step = GetCurrentLimitBreakLevel(unit);
  // With caps of 20, 40 and 60, a unit at position 1 qualifies from level 40 on. At position 2 it
  // never does, since no step follows. A step with item 0 cannot be broken either.
  return step != nullptr && GetNextLimitBreakLevel(unit) != nullptr && unit.unit_level >= step->level &&
         step->item_id != 0;
}

bool LimitBreakModel::EnableDoLimitBreak(const TblUserUnit& unit) {
  const MstLimitBreakLevel* step = GetCurrentLimitBreakLevel(unit);
  return step != nullptr && step->item_id != 0 &&
         UserData::CreateInstance().GetItemNum(step->item_id) >= step->num;
}

TblUserUnit LimitBreakModel::DoLimitBreak(TblUserUnit unit) {
  ++unit.current_level_group_index;
  UserDB().Update(unit);
  // The update goes straight to the database, so the cached row would keep the old position
  // without this.
  PlayerCardDataModel::CacheUnitData(true);
  return unit;
}

const std::vector<MstLimitBreakLevel>& MstUnit::GetLimitBreakLevels() const {
  return LimitBreakModel::GetLimitBreakLevels(limit_break_group_id);
}

const MstLimitBreakLevel* TblUserUnit::GetCurrentLimitBreakLevel() const {
  return LimitBreakModel::GetCurrentLimitBreakLevel(*this);
}

int TblUserUnit::GetMaxLevelWithLimit() const {
  if (const MstLimitBreakLevel* step = GetCurrentLimitBreakLevel()) return step->level;
  throw std::out_of_range(fmt::format("unit {} stands past its last limit-break step", unit_id));
}

bool TblUserUnit::NeedLimitBreak() const { return LimitBreakModel::NeedLimitBreak(*this); }

TblUserUnit LimitBreakModel::BuyLimitBreak(const TblUserUnit& unit) {
  // Looked up before the break, because the price is that of the step being left. The pointer
  // stays good during the trade, as rereading the owned units does not touch the cached steps.
  const MstLimitBreakLevel* step = GetCurrentLimitBreakLevel(unit);
  if (step == nullptr) throw std::logic_error("the unit stands past its last step");
  TblUserUnit broken;
  TradeWithWallet([&] { broken = DoLimitBreak(unit); },
                  [step](UserData& wallet) { wallet.AddItemNum(step->item_id, -step->num); });
  return broken;
}
