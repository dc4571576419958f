#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "data/master_cache.h"
#include "data/rows/upgrade_rows.h"

// The upgrades of the base camp: the level that the player has bought of each, what it is worth, and what the
// next one costs. Checking the balance and the highest level is up to the shop. Upgrades outlast a progress
// reset.
class UpgradableParameterModel final {
 public:
  using ID = UpgradeID;
  enum class ValueDisplayType : int { None = -1, Percentage, RawValue };

  static UpgradableParameterModel& instance();
  UpgradableParameterModel();

  // In the order of their ids.
  std::vector<MstUpgradableParameter> GetMstData() const { return _master.ToList(); }
  // An id that the master data lacks is an error, here and for every value and price.
  const MstUpgradableParameter& GetMstData(ID id) const { return _master.Get(static_cast<int>(id)); }
  // At level 0 when never bought. The row follows later purchases.
  const TblUpgradableParameter& GetTblData(ID id);
  bool HasUnlocked(ID id) { return GetTblData(id).level != 0; }

  // Exactly 1 until the upgrade is bought.
  float GetValue(ID id);
  // The value as a whole percentage.
  std::int64_t GetValueToLong(ID id);
  float GetNextValue(ID id);
  // Of the next level, in red diamonds.
  std::int64_t GetCost(ID id);

  void Upgrade(ID id, int level);
  // Its next level, paid for in red diamonds, as one trade; a first level also unlocks what the upgrade
  // opens. Returns what the unlock has to say, or nothing.
  std::string Buy(const MstUpgradableParameter& upgrade);
  void Unlock(ID id) { Upgrade(id, 1); }
  // For whoever has changed the levels behind this model's back.
  void ReadLevelsAgain();

 private:
  MasterCache<MstUpgradableParameter, &MstUpgradableParameter::id> _master;
  std::map<int, TblUpgradableParameter> _levels;
};
