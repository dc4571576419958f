#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/equipment_rows.h"
#include "data/skill_types.h"
#include "progression/result_data.h"

// The player's equipment: what is owned and worn, how it is described, and the roll that picks a reward.
// Cached rows keep their address for the whole run and always show what is stored, so lists need no database
// reads.
class EquipmentModel final {
 public:
  static constexpr const char* PREF_KEY = "ENABLE_USE_EQUIPMENTS";
  static constexpr int SLOT_COUNT = 6;

  using RewardEquipment = ::RewardEquipment;

  // A candidate of a roll with its effective weight.
  struct EquipmentRate {
    MstEquipmentRewardData equipment;
    float rate = 0;
  };

  // Whether the player has unlocked equipment.
  static bool EnableUseEquipment();
  static void SetEnableUseEquipment(bool val);

  // Whoever changes the owned copies behind this model's back has them read again with `reCache`.
  static void CacheData(bool reCache);
  static const std::map<int, MstEquipment>& cacheMst();
  // None for id 0, the empty slot. Any other unknown id is an error.
  static const MstEquipment* GetCachedMstEquipment(int id);
  // None for id 0. A piece that is not owned has a row with no copies.
  static const TblEquipment* GetCachedTblEquipment(int id);

  // The name, with "+2" for three copies. Without a count it is the owned one.
  static std::string GetName(int id);
  static std::string GetName(int id, int num);
  // What the piece does for a player who owns `num` copies, in one line.
  static std::string GetExplanation(const MstEquipment& mst, int num);
  static std::string GetCoinSkillExplanationFormat(CoinSkillType type, const MstEquipment& mst);

  static std::array<TblUserDeckEquipment, SLOT_COUNT> GetEquipmentsAreEquippedWith(int deckId);

  // Adds a reward's copies to those owned.
  static void InsertOrReplaceTblEquipment(const RewardEquipment& reward);
  static void InsertOrReplace(const TblEquipment& data);

  static std::vector<MstEquipmentRewardData> LoadRewardPool(int id);
  // The table's last row serves for every level that has none of its own.
  static MstEquipmentRewardDataWeight LoadRewardWeight(int level);
  // The candidates of a pool that are unlocked below this level and have any weight.
  static std::vector<EquipmentRate> GetEquipmentRate(int id, int rateOffset);
  static std::vector<EquipmentRate> GetEquipmentRate(const std::vector<MstEquipmentRewardData>& rewards,
                                                     const MstEquipmentRewardDataWeight& weight,
                                                     const std::map<int, MstEquipment>& cacheTable,
                                                     int upgradableParamValue);
  // None when there is nothing to draw from.
  static std::optional<RewardEquipment> GetRewardEquipment(const std::vector<EquipmentRate>& rates);

  static bool IsCleardAllNormalQuest();
};
