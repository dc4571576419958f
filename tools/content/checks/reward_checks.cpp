/*
 * Checks what players draw, buy and earn: equipment, gachas, upgrades and achievements. The four
 * entry points do not depend on one another, and each goes through the rows of its own tables.
 * CheckEquipment tests the pieces first and ends with CheckFirstRolls, which adds up the weights
 * of a new player's rolls and relies on the rarities tested before. CheckGachas shares a set of
 * unsold products with CheckPayment, which takes out what each store gacha sells; a product left
 * at the end is an error.
 */
#include <algorithm>
#include <bit>
#include <nlohmann/json.hpp>
#include <set>

#include "app/base/localize_id_converter.h"
#include "content/checks/checks.h"
#include "data/rows/achievement_rows.h"
#include "data/rows/upgrade_rows.h"
#include "data/skill_types.h"
#include "data/unit_type.h"

namespace content {
namespace {

using Names = AssetBundleNameHelper;
using Keys = LocalizeIdConverter;

// How many pieces of each rarity the shop draws for a weekend.
constexpr int SHOP_DRAWS[] = {3, 2, 1, 1, 1};
// Indexed by rarity - 1. The words are parts of column names, such as rarity_one_weight.
constexpr const char* RARITY_WORDS[] = {"one", "two", "three", "four", "five"};

constexpr int FIRST_PICKUP = 24, LAST_PICKUP = 39;
// The developer tools draw from it.
constexpr int TRIAL_POOL = 3;

// What a reset pays before its upgrade is bought.
constexpr int RESET_DIAMONDS = 250;

constexpr long long Id(auto member) { return static_cast<long long>(member); }

void CheckPiece(const CheckedContent& content, const SourceRow& piece) {
  content.NeedText(Keys::ToEquipmentName(piece.Integer("id")), piece.place);
  content.NeedPicture(Names::ToEquipmentIcon(piece.Text("image")), piece.place);
  Demand(piece.Integer("rarity") >= 1 && piece.Integer("rarity") <= std::ssize(SHOP_DRAWS), piece.place,
         "has an unknown rarity");
  // The rules below hold only for pieces whose skill_type is 0; they are about the parameter that
  // such a piece changes.
  if (piece.Integer("skill_type") != 0) return;
  const long long target = piece.Integer("effect_target_type");
  // One flag is one bit: 4 passes, 6 has two bits and fails, and 0 has none and fails. The
  // comparison also keeps out All.
  Demand(std::has_single_bit(static_cast<unsigned>(target)) && target < Id(UnitType::All), piece.place,
         "must aim at one type flag");
  Demand(piece.Real("value") > 0 && piece.Integer("effect_type") != Id(ParameterType::AttackInterval),
         piece.place, "would be worse than nothing, or grow worse with every copy");
}

// The weights for a count of resets, or for the videos a level of the upgrade.
const SourceRow& WeightsFor(const CheckedContent& content, int key) {
  const auto& rows = content.Table("m_equipment_reward_data_weight");
  Demand(!rows.empty(), content.File("tables/m_equipment_reward_data_weight.csv"), "has no rows");
  // A key without a row of its own gets the last row of the table: with rows for 0, 1 and 2, the
  // key 7 gets the weights of 2.
  const auto row = std::ranges::find(rows, key, [](const SourceRow& r) { return r.Integer("reset_num"); });
  return row == rows.end() ? rows.back() : *row;
}

void CheckFirstRoll(const CheckedContent& content, long long pool, int rank, const SourceRow& weights,
                    const Place& user) {
  double total = 0;
  for (const SourceRow& entry : content.Where("m_equipment_reward_data", "id", pool)) {
    // The rank must lie above the entry's reset_num: with rank 1, only entries for 0 or less
    // count.
    if (entry.Integer("reset_num") >= rank) continue;
    const SourceRow& piece = content.NeedRow("m_equipment", "id", entry.Integer("equipment_id"), entry.place);
    // The rarity picks the two weight columns. The index needs a rarity from 1 to 5, which
    // CheckEquipment has demanded of every piece before the rolls are checked.
    const std::string rarity = fmt::format("rarity_{}_", RARITY_WORDS[piece.Integer("rarity") - 1]);
    // An entry with a percentage of 10, a weight of 0.5 and an add_percentage of 2 brings 10 * 0.5
    // + 2 = 7.
    total +=
        entry.Real("percentage") * weights.Real(rarity + "weight") + weights.Real(rarity + "add_percentage");
  }
  // The sum is also 0 when the pool has no entries, or when all of them wait for a higher rank.
  Demand(total > 0, user, "a player's first roll of the equipment pool {} has no candidates", pool);
}

void CheckFirstRolls(const CheckedContent& content) {
  // The rank before any level of the upgrade is bought. The column is read as a real number, and
  // the int keeps its whole part.
  const int rank =
      content
          .NeedRow("m_upgradable_parameter", "id", Id(UpgradeID::UNLOCK_EQUIPMENT_AND_CHANGE_RATE),
                   content.File("tables/m_upgradable_parameter.csv"))
          .Real("initial_value");
  for (const SourceRow& stage : content.Table("m_stage_reward")) {
    for (const char* pool : {"one_star_reward_equipment_data_id", "full_star_reward_equipment_data_id"}) {
      CheckFirstRoll(content, stage.Integer(pool), rank, WeightsFor(content, 0), stage.place);
    }
  }
  const auto video = content.Config().equipmentVideRewardConfig;
  // With rank 1 and an offset of 3 this gives 1 + 3 - 1 = 3. The same number then limits the
  // entries and picks the row of weights.
  const int video_rank = rank + video.resetNumOffset - 1;
  CheckFirstRoll(content, video.id, video_rank, WeightsFor(content, video_rank),
                 content.File("packaged/game_config.json"));
}

std::set<std::string> StoreProducts(const CheckedContent& content) {
  const Place file = content.File("packaged/store_products.json");
  return ReadingAt(file, [&] {
    std::set<std::string> ids;
    for (const auto& product : nlohmann::json::parse(content.NeedPackaged("store_products.json", file))) {
      const std::string id = product.at("id");
      Demand(product.at("title").is_string() && product.at("price").get<int>() > 0, file,
             "{} needs a title and a price", id);
      ids.insert(id);
    }
    return ids;
  });
}

// Takes the gacha's products out of `unsold`: a purchase finds its gacha by the product.
void CheckPayment(const SourceRow& gacha, std::set<std::string>& unsold) {
  const bool in_store = !gacha.Integer("is_free");
  for (const char* column : {"android_store_id", "android_store_id_10"}) {
    const std::string& product = gacha.Text(column);
    Demand(product.empty() != in_store, gacha.place,
           "a store gacha has both product ids, and any other none");
    // erase gives the number of ids removed. That is 0 for an id the store lacks and also for one
    // already taken out, so no two gachas can share a product. For a gacha outside the store the
    // test ends at in_store and the set stays as it is.
    Demand(!in_store || unsold.erase(product), gacha.place, "the store has no product {} for it", product);
  }
  Demand(in_store || gacha.Integer("cost") > 0, gacha.place, "costs nothing");
  // Only premium pick-ups are hidden when the store cannot be reached.
  Demand(!in_store || !gacha.Integer("is_pickup") || gacha.Integer("is_premium"), gacha.place,
         "a pick-up in the store must be premium");
}

void CheckOpening(const CheckedContent& content, const SourceRow& gacha) {
  if (gacha.Integer("event_id") != 0)
    content.NeedRow("m_event", "event_id", gacha.Integer("event_id"), gacha.place);
  // Only 0 in both columns means that no quest opens the gacha. Stage 0 is a real stage, so stage
  // 0 with quest 3 is still looked up.
  if (gacha.Integer("stage_id") == 0 && gacha.Integer("quest_id") == 0) return;
  Demand(std::ranges::any_of(
             content.Where("m_quest", "stage_id", gacha.Integer("stage_id")),
             [&](auto& quest) { return quest.Integer("quest_id") == gacha.Integer("quest_id"); }),
         gacha.place, "the quest that opens it does not exist");
}

void CheckUpgrade(const CheckedContent& content, const SourceRow& upgrade) {
  const long long id = upgrade.Integer("id");
  const Place& place = upgrade.place;
  Demand(id >= Id(UpgradeID::UNLOCK_FAST3X) && id <= Id(UpgradeID::NORMAL_DIAMOND_IN_RESET) &&
             id != Id(UpgradeID::LEAVE_GOLD_MAX_TIME),
         place, "upgrade {} has no effect", id);
  content.NeedText(Keys::ToUpgradableParameter(id), place);
  Demand(upgrade.Integer("max_level") == 1 || upgrade.Real("add_value") > 0, place, "its levels add nothing");

  const bool is_unlock = id == Id(UpgradeID::UNLOCK_FAST3X) || id == Id(UpgradeID::UNLOCK_AUTO_PLAY) ||
                         id == Id(UpgradeID::UNLOCK_EQUIPMENT_AND_CHANGE_RATE);
  // The start must be strictly greater than the value without the upgrade: for the reset's
  // diamonds 250 fails and 251 passes, for the others 1 fails and 1.1 passes. The three unlocks
  // are exempt.
  const int unbought = id == Id(UpgradeID::NORMAL_DIAMOND_IN_RESET) ? RESET_DIAMONDS : 1;
  Demand(is_unlock || upgrade.Real("initial_value") > unbought, place, "must start above {}", unbought);
}

}  // namespace

void CheckEquipment(const CheckedContent& content) {
  for (const SourceRow& piece : content.Table("m_equipment")) CheckPiece(content, piece);
  for (int rarity = 1; rarity <= std::ssize(SHOP_DRAWS); ++rarity) {
    content.NeedRow("m_equipment_shop", "rarity", rarity, content.File("tables/m_equipment_shop.csv"));
    // By SHOP_DRAWS, rarity 1 needs three pieces, rarity 2 needs two, and 3 to 5 need one each.
    Demand(std::ssize(content.Where("m_equipment", "rarity", rarity)) >= SHOP_DRAWS[rarity - 1],
           content.File("campaign/equipment.csv"), "the shop needs {} pieces of rarity {}",
           SHOP_DRAWS[rarity - 1], rarity);
  }
  for (const SourceRow& entry : content.Table("m_equipment_reward_data")) {
    content.NeedRow("m_equipment", "id", entry.Integer("equipment_id"), entry.place);
  }
  CheckFirstRolls(content);
}

void CheckGachas(const CheckedContent& content) {
  const Place file = content.File("campaign/gachas.csv");
  std::set<std::string> unsold = StoreProducts(content);
  for (const SourceRow& gacha : content.Table("m_gasha")) {
    const long long id = gacha.Integer("id");
    // Works in both directions: a pick-up outside the range fails, and so does a gacha within it
    // that is not marked as one.
    Demand(gacha.Integer("is_pickup") == (id >= FIRST_PICKUP && id <= LAST_PICKUP), gacha.place,
           "the pick-ups are the gachas {} to {}", FIRST_PICKUP, LAST_PICKUP);
    content.NeedPicture(Names::ToGashaImage(gacha.Text("image_path")), gacha.place);
    content.NeedRow("m_get_card_data", "id", gacha.Integer("get_card_id"), gacha.place);
    CheckPayment(gacha, unsold);
    CheckOpening(content, gacha);
  }
  // The loop above sees only the rows that exist; this one finds ids of the range that have none.
  for (int id = FIRST_PICKUP; id <= LAST_PICKUP; ++id) content.NeedRow("m_gasha", "id", id, file);
  content.NeedRow("m_get_card_data", "id", TRIAL_POOL, file);
  for (const SourceRow& card : content.Table("m_get_card_data")) {
    content.NeedRow("m_unit", "unit_id", card.Integer("unit_id"), card.place);
    Demand(card.Real("percentage") > 0, card.place, "lists a unit that is never drawn");
  }
  for (const std::string& product : unsold) {
    Demand(false, content.File("packaged/store_products.json"), "no gacha gives anything for {}", product);
  }
}

void CheckUpgrades(const CheckedContent& content) {
  for (const SourceRow& upgrade : content.Table("m_upgradable_parameter")) CheckUpgrade(content, upgrade);
  // The counterpart of CheckUpgrade: each id that it accepts must also have a row. The range and
  // the one exception have to stay the same in both.
  for (auto id = Id(UpgradeID::UNLOCK_FAST3X); id <= Id(UpgradeID::NORMAL_DIAMOND_IN_RESET); ++id) {
    if (id == Id(UpgradeID::LEAVE_GOLD_MAX_TIME)) continue;
    content.NeedRow("m_upgradable_parameter", "id", id, content.File("tables/m_upgradable_parameter.csv"));
  }
}

void CheckGoals(const CheckedContent& content) {
  for (const SourceRow& goal : content.Table("m_achievement")) {
    const long long type = goal.Integer("type"), reward = goal.Integer("reward_type");
    Demand(type != Id(AchievementType::LimitBreakNum), goal.place, "nothing moves this counter");
    // Relies on the daily counters standing side by side in the enum; one added outside these two
    // ends would not be taken for a day's counter.
    const bool counts_a_day =
        type >= Id(AchievementType::QuestClearNumInADay) && type <= Id(AchievementType::LoginInADay);
    Demand(counts_a_day == goal.Integer("is_daily"), goal.place,
           "missions, and only they, watch a day's counter");
    content.NeedText(Keys::ToAchievementTextId(type), goal.place);
    Demand(goal.Integer("value") > 0, goal.place, "its target must be above 0");
    Demand(reward >= Id(RewardType::Gold) && reward <= Id(RewardType::RedDiamond) &&
               goal.Integer("reward_value") > 0,
           goal.place, "pays nothing");
    // A parent_id of 0 means that the goal has no parent.
    if (goal.Integer("parent_id") != 0)
      content.NeedRow("m_achievement", "id", goal.Integer("parent_id"), goal.place);
  }
}

}  // namespace content
