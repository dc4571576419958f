/*
 * Turns the levels bought into values and prices, and stores new levels. The levels are read from
 * the save into `_levels` at construction, and the queries work from that map. `Upgrade` writes
 * the save and the map together, so both must change through it. `Buy` wraps the unlock, the new
 * level and the payment in one trade; if that fails, `ReadLevelsAgain` brings the map back to what
 * the save holds.
 */
#include "progression/upgradable_parameter_model.h"

#include <cmath>
#include <limits>

#include "engine/core/run.h"
#include "engine/core/saturate.h"
#include "progression/equipment/equipment_model.h"
#include "progression/rewards/gold_calculator.h"
#include "progression/wallet_trade.h"

namespace {

float ValueAfter(const MstUpgradableParameter& upgrade, int steps) {
  return upgrade.initial_value + upgrade.add_value * static_cast<float>(steps);
}

}  // namespace

UpgradableParameterModel& UpgradableParameterModel::instance() {
  static const RunLocal<UpgradableParameterModel> model;
  return *model;
}

UpgradableParameterModel::UpgradableParameterModel() { ReadLevelsAgain(); }

const TblUpgradableParameter& UpgradableParameterModel::GetTblData(ID id) {
  const int key = static_cast<int>(id);
  // An upgrade that was never bought gets a row at level 0 in memory, and nothing is stored. A map
  // does not move its entries, so the reference stays good as others are added.
  return _levels.try_emplace(key, TblUpgradableParameter{.id = key}).first->second;
}

float UpgradableParameterModel::GetValue(ID id) {
  const MstUpgradableParameter& upgrade = GetMstData(id);
  const int level = GetTblData(id).level;
  // The first level is worth the initial value, without a step. With an initial 1.2 and steps of
  // 0.1, level 3 gives 1.4.
  return level == 0 ? 1.0f : ValueAfter(upgrade, level - 1);
}

std::int64_t UpgradableParameterModel::GetValueToLong(ID id) {
  return GoldCalculator::ToPercentage(GetValue(id));
}

float UpgradableParameterModel::GetNextValue(ID id) {
  // The current level is also the number of steps to the next one, so at level 0 this is the
  // initial value. The highest level is not looked at.
  return ValueAfter(GetMstData(id), GetTblData(id).level);
}

std::int64_t UpgradableParameterModel::GetCost(ID id) {
  const MstUpgradableParameter& upgrade = GetMstData(id);
  const int level = GetTblData(id).level;
  // A linear price: 100 at first and 50 more for each level costs 250 at level 3.
  if (upgrade.cost_type == 0)
    return ClampToInt32(upgrade.initial_cost + std::int64_t{upgrade.add_base_cost} * level);

  // Kept finite, or a step of 0 would make the price not-a-number.
  const float growth =
      std::min(std::pow(upgrade.add_cost_rate, static_cast<float>(level)), std::numeric_limits<float>::max());
  const auto step = static_cast<float>(upgrade.add_base_cost);
  // At level 0 the growth is 1, the two steps cancel out, and the initial cost is left. With a
  // cost of 100, a step of 50 and a rate of 2, level 3 costs 100 + 50 * 8 - 50 = 450.
  return TruncateToInt64(static_cast<float>(upgrade.initial_cost) + step * growth - step);
}

void UpgradableParameterModel::Upgrade(ID id, int level) {
  const TblUpgradableParameter row{.id = static_cast<int>(id), .level = level};
  // The save comes first: if the write throws, the map still has the old level.
  UserDB().InsertOrReplace(row);
  _levels[row.id] = row;
}

void UpgradableParameterModel::ReadLevelsAgain() {
  // In place, so that the rows handed out stay valid.
  for (auto& [id, row] : _levels) row.level = 0;
  // Levels without a saved row stay at the 0 set above. Otherwise a first purchase that failed
  // would still look bought.
  for (const auto& row : UserDB().Table<TblUpgradableParameter>().ToList()) _levels[row.id] = row;
}

bool TblUpgradableParameter::IsMaxLevel() const {
  return level >= UpgradableParameterModel::instance().GetMstData(static_cast<UpgradeID>(id)).max_level;
}

const TblUpgradableParameter& MstUpgradableParameter::tbl() const {
  return UpgradableParameterModel::instance().GetTblData(ID());
}

bool MstUpgradableParameter::EnableUpgradable() const {
  const bool one_time = ID() == UpgradeID::UNLOCK_FAST3X || ID() == UpgradeID::UNLOCK_AUTO_PLAY;
  return !one_time || tbl().level == 0;
}

std::string MstUpgradableParameter::OnUnlock() const {
  switch (ID()) {
    case UpgradeID::UNLOCK_FAST3X:
      return "戦闘の三倍速機能が解放されました！";
    case UpgradeID::UNLOCK_AUTO_PLAY:
      return "戦闘のAutoPlay機能が解放されました！";
    case UpgradeID::UNLOCK_EQUIPMENT_AND_CHANGE_RATE:
      // More than a text lookup: this switches equipment on, so it belongs inside the trade.
      // `Unlock` sets the level without coming through here.
      EquipmentModel::SetEnableUseEquipment(true);
      return "軍備機能が解放されました!\n"
             "軍備は各ステージの★1・★3を全て獲得したときに獲得できます。\n"
             "軍備はデッキ選択画面から装着・変更ができます。\n"
             "また動画広告を見ることで軍備を獲得できます。";
    default:
      return "";
  }
}

std::string UpgradableParameterModel::Buy(const MstUpgradableParameter& upgrade) {
  // Level and price are copied before the trade, because `Upgrade` changes the row that both are
  // read from.
  const int level = upgrade.tbl().level;
  const std::int64_t price = GetCost(upgrade.ID());
  std::string message;
  TradeWithWallet(
      [&] {
        if (level == 0) message = upgrade.OnUnlock();
        Upgrade(upgrade.ID(), level + 1);
      },
      [price](UserData& wallet) { wallet.AddRedDiamond(-price); });
  return message;
}
