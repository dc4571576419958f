/*
 * Buys upgrades and equipment through the two shop pages and compares each row's texts with what
 * the models report. The fixture brings the player to the map with some quests cleared and plenty
 * of red diamonds, the currency that both shops take. Tests read prices from the models instead of
 * fixing them, and change balances or levels behind an open page to see how its rows react.
 * Restarts show that purchases were stored.
 */
#include <fmt/format.h>

#include "app/base/localize_id_converter.h"
#include "app/base/localize_services.h"
#include "data/user_data.h"
#include "progression/equipment/equipment_model.h"
#include "progression/equipment/equipment_shop_model.h"
#include "progression/upgradable_parameter_model.h"
#include "support/player.h"

namespace {

using testing::ElementsAre;

class ShopTest : public PlayerTest {
 protected:
  static constexpr std::int64_t RICH = 1'000'000;
  static constexpr UpgradeID GOLD_RATE = UpgradeID::QUEST_GOLD_GET_RATE;

  // The shop entries are missing from the map until there is progress, so quests are cleared
  // before a test opens a shop. The third balance is the red diamonds, which Balance reads.
  void SetUp() override {
    Start();
    ReachMap();
    ClearThrough(1, 1);
    SetBalances(0, 0, RICH);
  }

  // Any name other than "Shop" taps the equipment entry, and WaitPage then expects a page of
  // exactly that name.
  void Open(const std::string& shop) {
    OpenTab(Tab::Quest);
    driver->TapTextWhenReady(shop == "Shop" ? "拠点強化" : "軍備購入");
    WaitPage(shop);
  }

  static UpgradableParameterModel& upgrades() { return UpgradableParameterModel::instance(); }
  static std::int64_t Balance() { return UserData::CreateInstance().redDiamond(); }
  static std::string NameOf(UpgradeID id) {
    return LocalizeServices::instance()->GetText(
        LocalizeIdConverter::ToUpgradableParameter(static_cast<int>(id)));
  }

  // Returns after the dialog has gone, so that the caller's next tap meets the page and not the
  // dialog.
  void CloseDialog(const std::string& message) {
    driver->WaitText(message);
    driver->TapTextWhenReady("OK");
    driver->WaitGone("Overlay/Dialog");
  }
};

TEST_F(ShopTest, AnUpgradeIsUnlockedAndRaisedToItsLastLevel) {
  Open("Shop");
  const std::string name = NameOf(GOLD_RATE);
  const std::string row = ShopRow(name);
  // Keeps up to four significant digits and drops trailing zeros: 0.125 becomes "12.5%".
  const auto percent = [](float value) { return fmt::format("{:.4g}%", value * 100); };
  const auto price = [] { return std::to_string(upgrades().GetCost(GOLD_RATE)); };
  EXPECT_THAT(driver->Texts(row), ElementsAre(name, "効果値: " + percent(upgrades().GetNextValue(GOLD_RATE)),
                                              price(), "アンロック"));

  // The cost is read before the tap, because afterwards GetCost gives the price of the next level.
  std::int64_t paid = upgrades().GetCost(GOLD_RATE);
  driver->Tap(row + "/Buy");
  EXPECT_THAT(driver->Texts(row),
              ElementsAre(name + " +1",
                          fmt::format("効果値: {} → {}", percent(upgrades().GetValue(GOLD_RATE)),
                                      percent(upgrades().GetNextValue(GOLD_RATE))),
                          price(), "+1UP"));

  const int last = upgrades().GetMstData(GOLD_RATE).max_level;
  // Level 1 was bought above, so the loop buys the rest: with a last level of 5 it taps four
  // times.
  for (int level = 1; level < last; ++level) {
    paid += upgrades().GetCost(GOLD_RATE);
    driver->Tap(row + "/Buy");
  }
  EXPECT_THAT(driver->Texts(row),
              ElementsAre(fmt::format("{} +{}", name, last),
                          "効果値: " + percent(upgrades().GetValue(GOLD_RATE)), "0", "LvMax"));
  EXPECT_FALSE(driver->CanTap(row + "/Buy"));

  RestartToMap();
  EXPECT_EQ(upgrades().GetTblData(GOLD_RATE).level, last);
  EXPECT_EQ(Balance(), RICH - paid);
}

TEST_F(ShopTest, AOneTimeUnlockIsAnnouncedAndLeavesTheList) {
  Open("Shop");
  const std::string name = NameOf(UpgradeID::UNLOCK_AUTO_PLAY);
  driver->Tap(ShopRow(name) + "/Buy");
  CloseDialog("戦闘のAutoPlay機能が解放されました！");
  EXPECT_FALSE(driver->Shows(name));
  EXPECT_TRUE(upgrades().HasUnlocked(UpgradeID::UNLOCK_AUTO_PLAY));
}

TEST_F(ShopTest, AnOutdatedRowSellsNothing) {
  const std::int64_t price = upgrades().GetCost(GOLD_RATE);
  Open("Shop");
  const std::string buy = ShopRow(NameOf(GOLD_RATE)) + "/Buy";
  // The balance drops while the page is open, so the row still offers its button. The purchase
  // itself has to check the money again, and the refusal then disables the button.
  SetBalances(0, 0, price - 1);
  driver->Tap(buy);
  EXPECT_EQ(Balance(), price - 1);
  EXPECT_FALSE(upgrades().HasUnlocked(GOLD_RATE));
  EXPECT_FALSE(driver->CanTap(buy));

  OpenTab(Tab::Deck);
  SetBalances(0, 0, RICH);
  driver->Back();
  const int last = upgrades().GetMstData(GOLD_RATE).max_level;
  // Raises the level directly, which takes no payment, while the row still shows the old state.
  // The tap must neither charge nor go past the last level.
  upgrades().Upgrade(GOLD_RATE, last);
  driver->Tap(buy);  // The return has brought it back to life.
  EXPECT_EQ(Balance(), RICH);
  EXPECT_EQ(upgrades().GetTblData(GOLD_RATE).level, last);
}

TEST_F(ShopTest, EquipmentIsSoldOnceItsUpgradeIsBought) {
  EquipmentShopModel& shop = EquipmentShopModel::instance();
  const int id = shop.LoadProducts().front().equipment_id;
  const int owned = EquipmentModel::GetCachedTblEquipment(id)->num;
  const std::string name = EquipmentModel::GetName(id, 1);
  Open("EquipmentShop");
  driver->Tap(ShopRow(name) + "/Buy");
  CloseDialog("軍備機能が開放されていないため、購入できません.");
  EXPECT_EQ(Balance(), RICH);

  Open("Shop");
  driver->Tap(ShopRow(NameOf(UpgradeID::UNLOCK_EQUIPMENT_AND_CHANGE_RATE)) + "/Buy");
  CloseDialog("軍備機能が解放されました!");
  const std::int64_t price = shop.GetCost(id);
  // One more than the price, so exactly 1 is left after a single purchase and the button must go
  // dead.
  SetBalances(0, 0, price + 1);
  // The equipment page, the map and the upgrade shop were opened in that order, so two steps lead
  // back.
  driver->Back();
  driver->Back();
  const std::string row = ShopRow(name);
  driver->Tap(row + "/Buy");
  // The row describes the copy that would be bought next: with none owned at first, one purchase
  // makes it show the second.
  EXPECT_THAT(driver->Texts(row), ElementsAre(EquipmentModel::GetName(id, owned + 2),
                                              EquipmentModel::GetExplanation(
                                                  *EquipmentModel::GetCachedMstEquipment(id), owned + 2),
                                              std::to_string(shop.GetCost(id)), "購入"));
  EXPECT_FALSE(driver->CanTap(row + "/Buy"));

  RestartToMap();
  EXPECT_EQ(EquipmentModel::GetCachedTblEquipment(id)->num, owned + 1);
  EXPECT_EQ(Balance(), 1);
}

}  // namespace
