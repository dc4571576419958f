/*
 * Checks equipment texts, stock, reward rates and the daily shop. The fixture gives each rarity
 * three pieces and sets a price rule for rarity 1. Rewards and purchases both end up in the
 * equipment stock, which deck slots, names and prices then read. The shop has to draw its products
 * before they can be bought, and a purchase history kept until the next draw raises the price.
 */
#include <climits>

#include "progression/equipment/equipment_model.h"
#include "progression/equipment/equipment_shop_model.h"
#include "support/progression_test.h"

namespace {

using testing::ElementsAre;

// Three pieces of each rarity: 11 to 13, 21 to 23 and so on.
class EquipmentTest : public ProgressionTest {
 protected:
  EquipmentTest() {
    for (int rarity = 1; rarity <= 5; ++rarity) {
      for (int n = 1; n <= 3; ++n) content().Insert(MstEquipment{.id = 10 * rarity + n, .rarity = rarity});
    }
    content().Insert(MstEquipmentShop{.rarity = 1,
                                      .initial_cost = 100,
                                      .add_cost_by_purchasing_num = 50,
                                      .add_cost_by_possession_num = 10});
  }

  static EquipmentShopModel& shop() { return EquipmentShopModel::instance(); }
  // Which pieces are drawn may vary but their rarities do not, so only these are compared, in
  // sorted order.
  static std::multiset<int> RaritiesOnSale() {
    std::multiset<int> rarities;
    for (const auto& product : shop().LoadProducts()) rarities.insert(product.mst()->rarity);
    return rarities;
  }
};

TEST_F(EquipmentTest, ExplanationsShowTheBaseValueAndWhatCopiesAdd) {
  struct Case {
    int skill, effect, calculation;
    float value;
    int copies;
    const char* text;
  };
  // The first copy adds nothing: 3 copies give +2, or +2% where the value is a share. Zeros before
  // the point are dropped, so 0.5 shows as .5. The last three texts leave copies out.
  for (const Case& c : {Case{0, 0, 1, 5, 3, "弓兵の攻撃力 5+2"},
                        {0, 3, 1, 1.5f, 1, "弓兵の防御力 1.5"},
                        {0, 2, 0, 0.1f, 3, "弓兵のスピード +10%+2%"},
                        {0, 5, 0, -0.05f, 2, "弓兵の攻撃間隔 -5%+1%"},
                        {0, 1, 0, 0.005f, 1, "弓兵の魔法攻撃力 +.5%"},
                        {1, 6, 0, 2, 9, "開始時に2コイン増えた状態で開始する."},
                        {1, 7, 0, 0.5f, 1, "収入を毎秒.5追加で増やす."},
                        {1, 8, 0, 1, 1, "ユニットのコストを1下げる."}}) {
    EXPECT_EQ(EquipmentModel::GetExplanation({1, 1, c.skill, c.effect, 1, c.calculation, c.value}, c.copies),
              c.text);
  }
  EXPECT_THROW(EquipmentModel::GetExplanation({.effect_target_type = 3}, 1), std::out_of_range);
}

TEST_F(EquipmentTest, RewardsAddToTheStockThatSlotsAndNamesShow) {
  UserDB().InsertAll<TblUserDeckEquipment>({{2, 3, 11}, {1, 0, 12}});
  const auto slots = EquipmentModel::GetEquipmentsAreEquippedWith(2);
  EXPECT_EQ(slots[0].tblEquipment(), nullptr);
  EXPECT_EQ(slots[5].index, 5);
  // A filled slot has a stock entry even before a row is stored. The same pointer must later show
  // 3 + 2 copies, so the entry has to be updated in place.
  const TblEquipment* stock = slots[3].tblEquipment();
  EXPECT_EQ(UserDB().Table<TblEquipment>().Count(), 0);

  for (const int copies : {3, 2})
    EquipmentModel::InsertOrReplaceTblEquipment({*slots[3].mstEquipment(), copies});
  EXPECT_EQ(stock->num, 5);
  Restart();
  // Five copies show as +4, and a single copy gets no suffix.
  EXPECT_EQ(EquipmentModel::GetName(11), " +4");
  EXPECT_EQ(EquipmentModel::GetName(11, 1), "");
}

TEST_F(EquipmentTest, CandidatesAreWeightedByRarityAndUnlockByLevel) {
  // Piece 21 gets 4 * 2 + 0 = 8 and piece 51 gets 0 * 3 + 0.5 = 0.5. Piece 11 comes to 0 and 404
  // is no known piece, so both are left out.
  content().Insert(MstEquipmentRewardDataWeight{2, 0, 0, 2, 0, 1, 0, 1, 0, 3, 0.5f});
  content().InsertAll<MstEquipmentRewardData>(
      {{1, 11, 4, 1, 0}, {1, 21, 4, 1, 1}, {1, 51, 0, 1, 2}, {1, 404, 4, 1, 0}});
  const auto rates_at = [](int level) {
    std::map<int, float> rates;
    for (const auto& candidate : EquipmentModel::GetEquipmentRate(1, level))
      rates[candidate.equipment.equipment_id] = candidate.rate;
    return rates;
  };
  EXPECT_TRUE(rates_at(0).empty());
  // Piece 51 opens only above level 2.
  EXPECT_EQ(rates_at(2), (std::map<int, float>{{21, 8}}));
  EXPECT_EQ(rates_at(9), (std::map<int, float>{{21, 8}, {51, 0.5f}})) << "the last row of weights stands in";
}

TEST_F(EquipmentTest, TheShopDrawsSixProductsAndTwoMoreAtTheWeekend) {
  shop().DrawDailyProducts();
  EXPECT_THAT(RaritiesOnSale(), ElementsAre(1, 1, 1, 2, 2, 3));
  // Only three pieces of rarity 4 exist, so four cannot be chosen.
  EXPECT_FALSE(shop().SelectProducts(4, 4));
  // All three pieces of rarity 1 are on sale, so 11 can be bought whatever the draw.
  shop().BuyProduct(11);

  RestartAt(START_TIME + 3 * DAY);
  // A new day alone changes nothing: products and history stay until the next draw.
  EXPECT_EQ(shop().LoadProducts().size(), 6u);
  EXPECT_EQ(shop().GetHistory(11).num, 1);
  shop().DrawDailyProducts();
  EXPECT_THAT(RaritiesOnSale(), ElementsAre(1, 1, 1, 2, 2, 3, 4, 5));
  EXPECT_EQ(shop().GetHistory(11).num, 0);
}

TEST_F(EquipmentTest, PricesRiseWithEachCopyAndAFailedPurchaseGivesNone) {
  UserDB().InsertAll<TblEquipment>({{11, 1}, {12, INT_MAX}});
  shop().DrawDailyProducts();
  // 100 + 50 per purchase + 10 per copy owned: 100 + 0 + 10, then 100 + 50 + 20, then 100 + 100 +
  // 30.
  for (const int price : {110, 170, 230}) {
    EXPECT_EQ(shop().GetCost(11), price);
    shop().BuyProduct(11);
  }
  // The sum would overflow, so the price stops at the largest int.
  EXPECT_EQ(shop().GetCost(12), INT_MAX);

  UserDB().Execute(
      "CREATE TEMP TRIGGER fail BEFORE INSERT ON t_equipment_shop_daily_history BEGIN SELECT RAISE(ABORT, "
      "'full'); END");
  EXPECT_ANY_THROW(shop().BuyProduct(11));
  // Three purchases and 4 copies still give 100 + 150 + 40, so the failed one left neither a
  // history entry nor a copy.
  EXPECT_EQ(shop().GetCost(11), 290);
  EXPECT_EQ(UserDB().Get<TblEquipment>(11).num, 4);
}

}  // namespace
