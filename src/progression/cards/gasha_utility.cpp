/*
 * Draws cards from weighted pools, adds them to the owned units, and works out the displayed odds
 * and the pick-up pair of the day. A purchase runs DoGacha inside a wallet trade. DoGacha picks
 * all its cards before it writes the first one, so a failed pick leaves no card to take back.
 */
#include "progression/cards/gasha_utility.h"

#include "app/base/application_time.h"
#include "data/data_services2.h"
#include "progression/achievement_manager.h"
#include "progression/cards/player_card_data_model.h"
#include "progression/rewards/weighted_roll.h"
#include "progression/wallet_trade.h"

namespace {

using GetCardData = GashaUtility::GetCardData;

constexpr int FIRST_PICK_UP_ID = 24;
constexpr int PICK_UP_PAIRS = 8;

std::vector<MstGetCardData> ReadPool(int id) {
  return MasterDB().Table<MstGetCardData>().Where(&MstGetCardData::id, id).ToList();
}

std::optional<GetCardData> Draw(const std::vector<MstGetCardData>& pool,
                                const GashaUtility::UnitLookup& lookup) {
  const MstGetCardData* hit =
      WeightedRoll::Pick(pool, &MstGetCardData::percentage, WeightedRoll::Point::Real);
  if (hit == nullptr) return std::nullopt;
  // The unit stays empty when the lookup finds none, so a hit alone does not prove that there is a
  // card to credit.
  return GetCardData{.unit = lookup(hit->unit_id), .num = hit->num};
}

void Credit(const std::vector<GetCardData>& cards) {
  try {
    // One transaction covers the whole draw, so a failure at the last card also takes back the
    // rows of those before it.
    auto transaction = UserDB().BeginTransaction();
    for (const GetCardData& card : cards)
      PlayerCardDataModel::InsertOrUpdateTblUserUnit(*card.unit, card.num);
    transaction.Commit();
  } catch (...) {
    PlayerCardDataModel::CacheUnitData(true);  // The cache has run ahead of what was rolled back.
    throw;
  }
}

}  // namespace

std::optional<GetCardData> GashaUtility::GetCardByRandom(int id) {
  return WeightedRoll::WithRetries("drawing a card", [id] {
    // The pool is read inside the callback, so each attempt reads it anew.
    return Draw(ReadPool(id), [](int unit_id) { return MasterDB().Find<MstUnit>(unit_id); });
  });
}

std::optional<GetCardData> GashaUtility::GetCardByRandom(const std::vector<MstGetCardData>& cards,
                                                         const UnitLookup& lookup) {
  return WeightedRoll::WithRetries("drawing a card", [&] { return Draw(cards, lookup); });
}

std::vector<TblUserUnit> GashaUtility::DoGacha(const MstGasha& mst, int count) {
  std::vector<GetCardData> cards;
  for (int drawn = 0; drawn < count; ++drawn) {
    const auto card = GetCardByRandom(mst.get_card_id);
    if (!card || !card->unit) return {};
    cards.push_back(*card);
  }
  Credit(cards);
  AchievementManager::instance().AddValueAndCheckAchieved(AchievementType::DiamondGashaNum, count);

  // Read only after all credits: with 3 copies owned, two draws of that unit giving 1 each return
  // two rows that both show 5.
  std::vector<TblUserUnit> units;
  for (const GetCardData& card : cards)
    units.push_back(*PlayerCardDataModel::GetCachedTblUserUnit(card.unit->unit_id));
  return units;
}

std::map<int, float> GashaUtility::GetDisplayGashaRate(int get_card_id) {
  constexpr float SCALE = 100'000'000.0f;
  float total = 0;
  std::map<int, float> rates;
  for (const MstGetCardData& card : ReadPool(get_card_id)) {
    total += card.percentage * SCALE;
    // Dividing by the total cancels the scale, so the weights need not add up to 1: 0.1 and 0.3 in
    // two rarities give 25 and 75 percent.
    rates[PlayerCardDataModel::GetCachedMstUnit(card.unit_id).rarity] += card.percentage * SCALE * 100.0f;
  }
  for (auto& [rarity, rate] : rates) rate /= total;
  return rates;
}

std::array<int, 2> GashaUtility::GetPickUpGashaId() {
  // Day 10 gives pair 2 and so the ids 28 and 29; the last pair, 7, gives 38 and 39.
  const int pair = DateTimeExtention::DayOfYear(ApplicationTime::instance()->GetDateTime()) % PICK_UP_PAIRS;
  return {FIRST_PICK_UP_ID + 2 * pair, FIRST_PICK_UP_ID + 2 * pair + 1};
}

std::vector<MstGasha> GashaUtility::GetPickUpGasha() {
  const auto [first, second] = GetPickUpGashaId();
  return MasterDB().Table<MstGasha>().Where(&MstGasha::id, first).Or().Where(&MstGasha::id, second).ToList();
}

std::vector<TblUserUnit> GashaUtility::BuyWithDiamonds(const MstGasha& mst, int count) {
  const std::int64_t cost = mst.CostOf(count);
  std::vector<TblUserUnit> rows;
  TradeWithWallet(
      [&] {
        rows = DoGacha(mst, count);
        // An empty draw reports failure to the trade, which is what keeps the wallet from being
        // charged.
        return !rows.empty();
      },
      [&](UserData& wallet) {
        if (mst.takesRedDiamonds()) {
          // Raising the balance to the cost first stops it at zero: 30 held against a cost of 50
          // becomes 50 - 50.
          wallet.set_redDiamond(std::max(wallet.redDiamond(), cost) - cost);
        } else {
          wallet.set_diamond(std::max(wallet.diamond(), cost) - cost);
        }
      });
  return rows;
}
