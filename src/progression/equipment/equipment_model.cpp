/*
 * Joins the equipment master rows with the player's stored copies through two caches, and builds
 * names, descriptions and reward rolls on top of them. Lookups by id go through the caches, while
 * a gain passes through InsertOrReplace, which writes the database and then the cached row. A
 * reward runs in steps: LoadRewardPool and LoadRewardWeight fetch the tables, GetEquipmentRate
 * turns them into weighted candidates, GetRewardEquipment picks one and
 * InsertOrReplaceTblEquipment adds its copies. Whoever rolls back such a write has to call
 * CacheData(true), since the cache does not follow the rollback.
 */
#include "progression/equipment/equipment_model.h"

#include <cmath>

#include "app/base/localize_id_converter.h"
#include "app/base/localize_services.h"
#include "app/base/number_text.h"
#include "data/master_cache.h"
#include "data/unit_type.h"
#include "engine/core/saturate.h"
#include "platform/preference_store.h"
#include "progression/quests/quest_family.h"
#include "progression/rewards/weighted_roll.h"

namespace {

struct OwnedEquipment {
  OwnedEquipment() { Read(); }

  // In place, so that the rows handed out stay valid.
  void Read() {
    const std::vector<TblEquipment> stored = UserDB().Table<TblEquipment>().ToList();
    // Zeroes the counts before the stored rows are laid over them. A piece whose row has gone from
    // the database then shows 0 copies instead of its old count, whereas erasing its entry would
    // leave pointers to it dangling.
    for (auto& [id, row] : by_id) row.num = 0;
    for (const TblEquipment& row : stored) by_id[row.id] = row;
  }

  std::map<int, TblEquipment> by_id;
};

const RunLocal<MasterCache<MstEquipment, &MstEquipment::id>> master;
const RunLocal<OwnedEquipment> cacheTbl;

// "5+2": the value of one copy, then what the others add.
std::string AddedAmount(const MstEquipment& mst, int num) {
  std::string text = fmt::format("{:.7g}", mst.value);
  // ValueWith gives the total for all copies, so the value of one is taken off: 5 for one and 7
  // for three give "5+2".
  if (num >= 2) text += fmt::format("+{:.7g}", std::abs(mst.ValueWith(num) - mst.value));
  return text;
}

// "+10%+2%".
std::string MultipliedAmount(const MstEquipment& mst, int num) {
  const auto percent = [](float value) { return FormatNumber(std::abs(value), "##.##") + "%"; };
  // The sign is written by hand because percent drops it: -0.1 for one copy and -0.12 for all give
  // "-10%+2%".
  std::string text = (mst.value < 0 ? "-" : "+") + percent(mst.value * 100.0f);
  if (num >= 2) text += "+" + percent(mst.ValueWith(num) * 100.0f - mst.value * 100.0f);
  return text;
}

// Scales the candidate's own percentage by its rarity and then adds a flat part: 10 at a weight of
// 0.5 with 2 added gives 7. Any rarity outside 1 to 4 uses the figures for five.
float Weighted(float percentage, int rarity, const MstEquipmentRewardDataWeight& by) {
  switch (rarity) {
    case 1:
      return percentage * by.rarity_one_weight + by.rarity_one_add_percentage;
    case 2:
      return percentage * by.rarity_two_weight + by.rarity_two_add_percentage;
    case 3:
      return percentage * by.rarity_three_weight + by.rarity_three_add_percentage;
    case 4:
      return percentage * by.rarity_four_weight + by.rarity_four_add_percentage;
    default:
      return percentage * by.rarity_five_weight + by.rarity_five_add_percentage;
  }
}

}  // namespace

bool EquipmentModel::EnableUseEquipment() { return PreferenceStore::GetBool(PREF_KEY, false); }

void EquipmentModel::SetEnableUseEquipment(bool val) { PreferenceStore::SetBool(PREF_KEY, val); }

void EquipmentModel::CacheData(bool reCache) {
  // Using a cache fills it. The master rows cannot change, so they are never read twice.
  *master;
  OwnedEquipment& owned = *cacheTbl;
  if (reCache) owned.Read();
}

const std::map<int, MstEquipment>& EquipmentModel::cacheMst() { return master->rows(); }

const MstEquipment* EquipmentModel::GetCachedMstEquipment(int id) {
  return id == 0 ? nullptr : &master->Get(id);
}

const TblEquipment* EquipmentModel::GetCachedTblEquipment(int id) {
  // try_emplace leaves an existing row alone and otherwise adds one with no copies, so the pointer
  // for a non-zero id can be kept and will show copies gained later.
  return id == 0 ? nullptr : &cacheTbl->by_id.try_emplace(id, TblEquipment{.id = id}).first->second;
}

std::string EquipmentModel::GetName(int id) {
  const TblEquipment* owned = GetCachedTblEquipment(id);
  return GetName(id, owned != nullptr ? owned->num : 1);
}

std::string EquipmentModel::GetName(int id, int num) {
  const std::string name = LocalizeServices::instance()->GetText(LocalizeIdConverter::ToEquipmentName(id));
  return num > 1 ? fmt::format("{} +{}", name, num - 1) : name;
}

std::string EquipmentModel::GetExplanation(const MstEquipment& mst, int num) {
  // skill_type decides how effect_type is read: as a CoinSkillType when it is not 0, else as a
  // ParameterType. The coin text does not depend on the number of copies.
  if (mst.skill_type != 0)
    return GetCoinSkillExplanationFormat(static_cast<CoinSkillType>(mst.effect_type), mst);
  const bool multiplies = static_cast<CalculationType>(mst.calcuration_type) == CalculationType::Mul;
  return fmt::format("{}の{} {}", UnitTypeExtention::ToName(static_cast<UnitType>(mst.effect_target_type)),
                     ParameterTypeExtention::ToName(static_cast<ParameterType>(mst.effect_type)),
                     multiplies ? MultipliedAmount(mst, num) : AddedAmount(mst, num));
}

std::string EquipmentModel::GetCoinSkillExplanationFormat(CoinSkillType type, const MstEquipment& mst) {
  const std::string amount = FormatNumber(mst.value, "##.#");
  switch (type) {
    case CoinSkillType::AddCoin:
      return fmt::format("開始時に{}コイン増えた状態で開始する.", amount);
    case CoinSkillType::CostDown:
      return fmt::format("ユニットのコストを{}下げる.", amount);
    default:
      return fmt::format("収入を毎秒{}追加で増やす.", amount);
  }
}

std::array<TblUserDeckEquipment, EquipmentModel::SLOT_COUNT> EquipmentModel::GetEquipmentsAreEquippedWith(
    int deckId) {
  std::array<TblUserDeckEquipment, SLOT_COUNT> slots;
  for (int index = 0; index < SLOT_COUNT; ++index) {
    slots[index] =
        UserDB().Find<TblUserDeckEquipment>(deckId, index).value_or(TblUserDeckEquipment{deckId, index});
  }
  return slots;
}

void EquipmentModel::InsertOrReplaceTblEquipment(const RewardEquipment& reward) {
  TblEquipment row =
      UserDB().Find<TblEquipment>(reward.equipment.id).value_or(TblEquipment{reward.equipment.id});
  // Added in 64 bits and then clamped, so a count near the limit of 32 bits stops there instead of
  // wrapping.
  row.num = ClampToInt32(std::int64_t{row.num} + reward.num);
  InsertOrReplace(row);
}

void EquipmentModel::InsertOrReplace(const TblEquipment& data) {
  UserDB().InsertOrReplace(data);
  // Assigned into the existing entry, which keeps pointers to it valid. It comes after the
  // database write, so a write that throws leaves the cache as it was.
  cacheTbl->by_id[data.id] = data;
}

std::vector<MstEquipmentRewardData> EquipmentModel::LoadRewardPool(int id) {
  return MasterDB().Table<MstEquipmentRewardData>().Where(&MstEquipmentRewardData::id, id).ToList();
}

MstEquipmentRewardDataWeight EquipmentModel::LoadRewardWeight(int level) {
  if (const auto own = MasterDB().Find<MstEquipmentRewardDataWeight>(level)) return *own;
  const auto all = MasterDB().Table<MstEquipmentRewardDataWeight>();
  return all.ElementAt(all.Count() - 1);
}

std::vector<EquipmentModel::EquipmentRate> EquipmentModel::GetEquipmentRate(int id, int rateOffset) {
  return GetEquipmentRate(LoadRewardPool(id), LoadRewardWeight(rateOffset), cacheMst(), rateOffset);
}

std::vector<EquipmentModel::EquipmentRate> EquipmentModel::GetEquipmentRate(
    const std::vector<MstEquipmentRewardData>& rewards, const MstEquipmentRewardDataWeight& weight,
    const std::map<int, MstEquipment>& cacheTable, int upgradableParamValue) {
  std::vector<EquipmentRate> rates;
  for (const MstEquipmentRewardData& reward : rewards) {
    const auto piece = cacheTable.find(reward.equipment_id);
    // A candidate needs a level above its reset_num: with 2 it is out at level 2 and in at level
    // 3. One without a master row is dropped here, before GetRewardEquipment would look it up.
    if (piece == cacheTable.end() || reward.reset_num >= upgradableParamValue) continue;
    const float rate = Weighted(reward.percentage, piece->second.rarity, weight);
    if (rate != 0) rates.push_back({reward, rate});
  }
  return rates;
}

std::optional<RewardEquipment> EquipmentModel::GetRewardEquipment(const std::vector<EquipmentRate>& rates) {
  return WeightedRoll::WithRetries("rolling for equipment", [&]() -> std::optional<RewardEquipment> {
    const EquipmentRate* hit = WeightedRoll::Pick(rates, &EquipmentRate::rate, WeightedRoll::Point::Real);
    if (hit == nullptr) return std::nullopt;
    return RewardEquipment{master->Get(hit->equipment.equipment_id), hit->equipment.num};
  });
}

bool EquipmentModel::IsCleardAllNormalQuest() {
  const auto cleared =
      MainQuests::Rows(MainQuests::Cleared().Where(&TblQuest::difficulty, QuestDifficulty::Normal));
  // Holds when the player has as many cleared rows as the master table has Normal quests, so
  // quests added to that table make it false again until they are won.
  return MasterDB().Table<MstQuest>().Where(&MstQuest::difficulty, QuestDifficulty::Normal).Count() ==
         std::ssize(cleared);
}

const MstEquipment* TblEquipment::mstEquipment() const { return EquipmentModel::GetCachedMstEquipment(id); }

const MstEquipment* TblEquipmentShopDailyHistory::mst() const {
  return EquipmentModel::GetCachedMstEquipment(equipment_id);
}

const TblEquipment* TblUserDeckEquipment::tblEquipment() const {
  return EquipmentModel::GetCachedTblEquipment(equipment_id);
}

const MstEquipment* TblUserDeckEquipment::mstEquipment() const {
  return EquipmentModel::GetCachedMstEquipment(equipment_id);
}
