/*
 * Plays the gacha page from the payment to the revealed cards, for draws paid in diamonds, in red
 * diamonds and through the store. The helpers fix the pool in the master data, so that a test
 * knows which unit comes, then press a row's button and confirm in the dialog or the store.
 * Results are checked against the player's cards, wallet and counters, often after a restart.
 * Several tests leave a store purchase paid but undelivered, and check that it is credited once
 * whatever happens in between. Others cover the review prompt, the limit on copies and sharing.
 */
#include <fmt/format.h>

#include <filesystem>

#include "app/base/localize_id_converter.h"
#include "app/base/localize_services.h"
#include "app/base/sound_manager.h"
#include "data/data_services2.h"
#include "data/master_db_client.h"
#include "data/user_data.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/preference_store.h"
#include "progression/achievement_manager.h"
#include "progression/cards/gasha_utility.h"
#include "progression/cards/player_card_data_model.h"
#include "progression/cards/store_gasha.h"
#include "screens/gacha/gasha_page_controller.h"
#include "screens/gacha/get_card_ui_component.h"
#include "screens/gacha/sharing_ui_component.h"
#include "services/remote_config_constants.h"
#include "support/failing_store.h"
#include "support/player.h"
#include "ui/ui_manager.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* REVEAL = "Gasha/Reveal";
constexpr const char* SKIP = "Reveal/Caption/Skip";
constexpr const char* REVIEW_PROMPT = "ThreeButtonDialog";

class GachaTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    ReachMap();
  }

  // Takes a plain function pointer, so the conditions passed in cannot capture anything. It throws
  // when nothing fits, which stops the test at its cause instead of letting it go on with an empty
  // gacha.
  static MstGasha FirstOpen(bool (*wanted)(const MstGasha&)) {
    for (const MstGasha& mst : MstGasha::GetAllGasha()) {
      if (mst.IsOpen() && wanted(mst)) return mst;
    }
    throw std::runtime_error("no such gacha is open");
  }
  static MstGasha ForDiamonds() {
    return FirstOpen([](const MstGasha& g) { return g.is_free && !g.takesRedDiamonds(); });
  }
  static MstGasha ForRedDiamonds() {
    return FirstOpen([](const MstGasha& g) { return g.is_free && g.takesRedDiamonds(); });
  }
  static MstGasha InStore() {
    return FirstOpen([](const MstGasha& g) { return !g.is_free; });
  }

  // Takes the first unit of the rarity. Tests call it again for the same rarity and rely on
  // getting the same unit, for its name or its pool entry.
  static MstUnit UnitOf(int rarity) {
    return MasterDB().Table<MstUnit>().Where(&MstUnit::rarity, rarity).First();
  }
  static std::string NameOf(const MstUnit& unit) {
    return LocalizeServices::instance()->GetText(LocalizeIdConverter::ToUnitName(unit.unit_id));
  }

  // Rewrites the gacha's pool in the installed master data. A weight of 0 makes every draw fail.
  static void SetPool(const MstGasha& mst, const std::vector<std::pair<MstUnit, float>>& weights) {
    SQLiteConnection master(DataServices2::instance()->master_db()->GetFilePath(),
                            SQLiteConnection::Access::ReadWriteCreate);
    // The old entries go first, or they would keep a share of the draws. With an empty list of
    // weights the pool stays empty, which is another way to make a draw fail.
    master.Execute("DELETE FROM m_get_card_data WHERE id = ?", {mst.get_card_id});
    for (const auto& [unit, weight] : weights)
      master.Insert(MstGetCardData{mst.get_card_id, unit.unit_id, weight, 1});
  }

  // Adds up the copies over all units, so a ten-draw counts as 10 even when it brings the same
  // unit ten times.
  static int Copies() {
    int copies = 0;
    for (const TblUserUnit& unit : PlayerCardDataModel::LoadHaveCards()) copies += unit.num;
    return copies;
  }
  static std::int64_t Counter(AchievementType type) {
    return AchievementManager::instance().GetValue(type, 0);
  }
  static UserData& Wallet() { return UserData::CreateInstance(); }

  static std::string RowOf(const MstGasha& mst) { return fmt::format("Content/Gasha{}", mst.id); }
  void Press(const MstGasha& mst, const std::string& button) {
    driver->ScrollIntoView(RowOf(mst) + "/" + button);
    driver->TapWhenReady(RowOf(mst) + "/" + button);
  }
  // Returns as soon as the reveal appears, while it is still running. A test that wants to see the
  // unit calls AwaitUnit next.
  void Draw(const MstGasha& mst, const std::string& button) {
    Press(mst, button);
    driver->TapWhenReady("GashaConfirm/Background/Buttons/OK");
    driver->Wait(REVEAL);
  }
  // Does not wait for the reveal, because LeavePurchasePending uses it for a purchase that brings
  // none.
  void Buy(const MstGasha& mst, const std::string& button) {
    Press(mst, button);
    driver->TapWhenReady("System/Store/Buy");
  }
  void AwaitUnit() {
    driver->Wait(REVEAL);
    driver->WaitUntil(
        "the reveal's end", [&] { return driver->Get<GashaAnimation>(REVEAL).isDone(); }, 10);
  }
  void SkipAndClose() {
    driver->TapWhenReady(SKIP);
    driver->TapWhenReady("GashaResult/Background/Buttons/Close");
  }
  // A ten-draw that has been paid for and could not be drawn.
  void LeavePurchasePending() {
    OpenTab(Tab::Gacha);
    SetPool(InStore(), {{UnitOf(3), 0}});
    Buy(InStore(), "Ten");
    // The failing draw needs this second to run. If the weight were put back at once, the draw
    // could still succeed and nothing would be left pending.
    driver->Seconds(1);
    SetPool(InStore(), {{UnitOf(3), 1}});
  }
  std::vector<int> ListedIds() {
    std::vector<int> ids;
    for (const auto& row : driver->Get<GashaListViewAdapter>("Pages/Gasha").items())
      ids.push_back(row.mstData.id);
    return ids;
  }
  // Directory entries come in no fixed order, so the result suits a test that expects a single
  // post.
  static std::vector<std::string> Posts() {
    std::vector<std::string> posts;
    for (const auto& entry : std::filesystem::directory_iterator(ShareSheet::folder())) {
      if (entry.path().extension() == ".txt") posts.push_back(files::Read(entry.path()));
    }
    return posts;
  }
};

TEST_F(GachaTest, ASingleDrawIsPaidForAndHoldsTheScreenUntilItsUnitIsTapped) {
  const MstGasha gacha = ForDiamonds();
  const MstUnit unit = UnitOf(4);
  const int copies = Copies();
  SetPool(gacha, {{unit, 1}});
  // The 7 diamonds above the price must be left over, and the 5 red ones must stay untouched,
  // which shows that the right currency was charged.
  SetBalances(0, gacha.cost + 7, 5);
  OpenTab(Tab::Gacha);
  // The music counts as ducked while its source is assigned to a group. It must be so during the
  // reveal and no longer once the reveal is closed.
  const auto ducked = [] { return SoundManager::instance()->bgmSource[0]->group.has_value(); };
  Draw(gacha, "Single");

  driver->Tap(REVEAL);
  EXPECT_FALSE(driver->Shows(NameOf(unit))) << "too early";
  AwaitUnit();
  // The back key must not close the reveal. The unit is still named after it, and the reveal is
  // the sole button that can be reached.
  driver->Back();
  EXPECT_TRUE(driver->Shows(NameOf(unit)));
  EXPECT_TRUE(ducked());
  EXPECT_TRUE(driver->IsActive("Reveal/Rarity4"));
  EXPECT_TRUE(driver->IsActive("GashaStage/" + unit.prefab));
  EXPECT_THAT(driver->Buttons(), ElementsAre(testing::EndsWith(REVEAL)));

  driver->Tap(REVEAL);
  driver->Seconds(1);
  EXPECT_EQ(driver->Find("GashaStage").childCount(), 0);
  EXPECT_FALSE(ducked());
  // With the reveal gone, the back key works again and leaves the page.
  driver->Back();
  WaitPage("NewStageQuestSelect");

  RestartToMap();
  EXPECT_EQ(Copies(), copies + 1);
  EXPECT_EQ(Wallet().diamond(), 7);
  EXPECT_EQ(Wallet().redDiamond(), 5);
}

TEST_F(GachaTest, ASkippedTenDrawShowsAllItsCardsAndCanBeShared) {
  const MstGasha gacha = ForRedDiamonds();
  const int copies = Copies();
  SetPool(gacha, {{UnitOf(3), 1}});
  SetBalances(0, 9, gacha.cost * 10);
  OpenTab(Tab::Gacha);
  Draw(gacha, "Ten");
  // Two of the ten units are watched to the end and tapped away one by one; the skip then has to
  // cover the remaining eight.
  for (int revealed = 0; revealed < 2; ++revealed) {
    AwaitUnit();
    driver->Tap(REVEAL);
  }
  driver->Tap(SKIP);

  driver->TapWhenReady("GashaResult/Background/Buttons/Twitter");
  // The tenth cell is number 9. Its unit has rarity 3, so the shine of that rarity shows and the
  // next one does not.
  EXPECT_TRUE(driver->IsActive("Cell9/Shine3"));
  EXPECT_FALSE(driver->IsActive("Cell9/Shine4"));
  driver->TapWhenReady("System/Share/Post");
  driver->TapWhenReady("GashaResult/Background/Buttons/Close");
  driver->WaitGone("GashaResult");
  EXPECT_FALSE(driver->IsActive(REVIEW_PROMPT));
  EXPECT_THAT(Posts(), ElementsAre(HasSubstr("スカウトで傭兵を獲得!! #ヴェルトラ戦記")));

  RestartToMap();
  EXPECT_EQ(Copies(), copies + 10);
  EXPECT_EQ(Wallet().redDiamond(), 0);
  EXPECT_EQ(Wallet().diamond(), 9);
  // A draw for red diamonds leaves the counter of paid draws at 0.
  EXPECT_EQ(Counter(AchievementType::PayingGashaNum), 0);
}

TEST_F(GachaTest, TooFewDiamondsOrAFailedDrawCostNothing) {
  const MstGasha gacha = ForDiamonds();
  const int copies = Copies();
  // One diamond short of ten draws: at a price of 50 this is 499, and the message names a cost of
  // 500. The wallet is full of red diamonds, which must not be taken in their place.
  const int balance = gacha.cost * 10 - 1;
  SetBalances(0, balance, UserData::MAX_VALUE);
  OpenTab(Tab::Gacha);
  Press(gacha, "Ten");
  driver->WaitText(fmt::format("ダイヤが不足しています。\n現在: {}\n費用: {}", balance, balance + 1));
  driver->Seconds(0.5);
  EXPECT_FALSE(driver->CanTap("GashaConfirm/Background/Buttons/OK"));
  driver->TapText("いいえ");
  driver->WaitGone("GashaConfirm");

  // The balance covers a single draw, so the payment is no obstacle and it is the empty pool that
  // makes the draw fail. The balance must then be the same after a restart.
  SetPool(gacha, {});
  Press(gacha, "Single");
  driver->WaitText(fmt::format("ガシャを行いますか？\ncost: {}\n所持: {}", gacha.cost, balance));
  driver->TapTextWhenReady("はい");
  driver->WaitText("エラーが発生しました。");

  RestartToMap();
  EXPECT_EQ(Copies(), copies);
  EXPECT_EQ(Wallet().diamond(), balance);
}

TEST_F(GachaTest, TheRatesListTheOddsUpwardsAndTheUnitsDownwards) {
  // The weights add up to 100, so each one is also its percentage. The text expects 5 padded on
  // the left and 0.25 without its leading zero.
  SetPool(ForDiamonds(), {{UnitOf(1), 94.75f}, {UnitOf(3), 5}, {UnitOf(5), 0.25f}});
  OpenTab(Tab::Gacha);
  Press(ForDiamonds(), "Info");
  driver->Seconds(0.5);
  EXPECT_THAT(
      driver->Texts("GashaRate"),
      Contains(fmt::format("各レアリティごとの排出確率は以下の通りです。\n★1  94.75%\n★3      5%\n★5    .25%"
                           "\n\n獲得できるユニットは以下の通りです。\n"
                           "\n★5ユニット\n{}\n\n★3ユニット\n{}\n\n★1ユニット\n{}\n",
                           NameOf(UnitOf(5)), NameOf(UnitOf(3)), NameOf(UnitOf(1)))));
  driver->TapText("OK");
  driver->WaitGone("GashaRate");
}

TEST_F(GachaTest, TheListFollowsTheDayTheOperatorAndTheStore) {
  std::vector<int> all, today, without_store;
  for (const MstGasha& mst : MstGasha::GetAllGasha()) {
    all.push_back(mst.id);
    // A gacha that is not open today is still listed when its id is among the picked-up ones. Both
    // lists are built in table order, since the comparisons below check the order too.
    if (!mst.IsOpen() && std::ranges::count(GashaUtility::GetPickUpGashaId(), mst.id) == 0) continue;
    today.push_back(mst.id);
    if (mst.is_free) without_store.push_back(mst.id);
  }
  OpenTab(Tab::Gacha);
  EXPECT_EQ(ListedIds(), today);
  EXPECT_FALSE(driver->IsActive("ScrollLeft"));
  driver->ScrollIntoView(fmt::format("Gasha{}/Ten", today.back()));
  EXPECT_TRUE(driver->IsActive("ScrollLeft"));
  EXPECT_FALSE(driver->IsActive("ScrollRight"));

  // Without a working store the rows that are paid for in it disappear, and those with is_free
  // stay.
  StoreClient::conditions().startFailure = StoreStartFailure::PurchasingUnavailable;
  driver->TapText("ガチャ");
  driver->WaitText("購入機能が利用できません");
  driver->TapTextWhenReady("OK");
  driver->WaitGone("Dialog");
  EXPECT_EQ(ListedIds(), without_store);

  StoreClient::conditions().startFailure.reset();
  // The flag brings in the closed ones as well, so the list equals the whole table.
  RemoteConfig::SetDefaults({{RemoteConfigConstants::OPEN_ALL_GASHA, true}});
  OpenTab(Tab::Gacha);
  driver->Seconds(0.5);
  EXPECT_EQ(ListedIds(), all);
}

TEST_F(GachaTest, AStorePurchaseGivesNothingWhenCancelledAndItsGoldWithItsCardsWhenBought) {
  const int copies = Copies();
  ClearThrough(0, 1);
  SetBalances(0, 0, 0);
  SetPool(InStore(), {{UnitOf(5), 1}});
  OpenTab(Tab::Gacha);
  Press(InStore(), "Ten");
  driver->TapWhenReady("System/Store/Cancel");
  driver->WaitText("お客様により購入処理がキャンセルされました。");
  driver->TapTextWhenReady("はい");
  driver->Seconds(1);
  EXPECT_EQ(Copies(), copies);

  const std::int64_t bonus = StoreGasha::BonusGold();
  // A bonus of 0 would let the gold checks below pass with nothing credited.
  ASSERT_GT(bonus, 0);
  Buy(InStore(), "Ten");
  driver->Wait(REVEAL);
  // Reads the save file and not the wallet in memory, while the reveal is still on screen.
  EXPECT_EQ(UserData::LoadSaveData().gold(), bonus) << "quitting now must not forfeit it";
  SkipAndClose();
  driver->WaitText(fmt::format("ボーナスとして{}GOLDをプレゼントします！", bonus));
  driver->TapTextWhenReady("はい");
  driver->Seconds(1);
  EXPECT_FALSE(UIManager::instance()->overlay()) << "the bonus takes the place of the review prompt";

  // The game restarts in the middle of this reveal. The card must be there all the same: ten from
  // the first purchase and one from this give 11. The gold stays at one bonus, so the single draw
  // adds none.
  Buy(InStore(), "Single");
  driver->Wait(REVEAL);
  RestartToMap();
  OpenTab(Tab::Gacha);
  driver->Seconds(1);
  EXPECT_EQ(Copies(), copies + 11);
  EXPECT_EQ(Wallet().gold(), bonus);
  EXPECT_EQ(Counter(AchievementType::PayingGashaNum), 11);
  EXPECT_EQ(Counter(AchievementType::DiamondGashaNum), 11);
}

TEST_F(GachaTest, APendingPurchaseIsCreditedBehindAnotherPageAndRevealedOnReturn) {
  const int copies = Copies();
  LeavePurchasePending();
  RestartToMap();
  EXPECT_EQ(Copies(), copies);

  OpenTab(Tab::Gacha);
  // The page is left before the store hands over the purchase, which must then be credited with no
  // page to show it.
  driver->Back();
  ASSERT_EQ(Copies(), copies) << "the page must be gone before the store delivers";
  driver->Seconds(1);
  EXPECT_EQ(Copies(), copies + 10);
  EXPECT_FALSE(driver->IsActive(REVEAL));

  // Coming back plays the reveal that is still owed. The count stays at ten more than before, so
  // showing the cards does not credit them again.
  driver->TapText("ガチャ");
  SkipAndClose();
  driver->WaitText("ボーナスとして");
  driver->Seconds(1);
  EXPECT_EQ(Copies(), copies + 10);
}

// The store hands a pending purchase to the page at every showing; one that could not be stored waits for the
// player's next tap on a store button, instead of a notice each time.
TEST_F(GachaTest, APendingPurchaseThatCannotBeStoredWaitsUntilThePlayerAsks) {
  const int copies = Copies();
  LeavePurchasePending();
  RestartToMap();
  // Held in an optional so that the disk can be made to work again in the middle of the test.
  std::optional<FullDisk> full(std::in_place);
  OpenTab(Tab::Gacha);
  driver->WaitText("保存できませんでした");
  Faults::Take();
  driver->TapWhenReady(STORAGE_NOTICE_OK);
  driver->Seconds(2);
  EXPECT_FALSE(driver->Shows("保存できませんでした"));
  OpenTab(Tab::Quest);
  OpenTab(Tab::Gacha);
  driver->Seconds(2);
  EXPECT_FALSE(driver->Shows("保存できませんでした")) << "offered again";

  // A working disk alone changes nothing: two seconds later the cards are still missing, because
  // the player has not asked yet.
  full.reset();
  driver->Seconds(2);
  EXPECT_EQ(Copies(), copies);
  // The tap on a single draw settles the pending ten instead. The count rises by 10 and not by 11,
  // and the store's own dialog stays away.
  Press(InStore(), "Single");
  SkipAndClose();
  driver->WaitText("ボーナスとして");
  EXPECT_EQ(Copies(), copies + 10);
  EXPECT_FALSE(driver->IsActive("System/Store")) << "a new purchase on top";
}

TEST_F(GachaTest, APurchaseWaitsForTheRevealWidgetWithoutFault) {
  const MstGasha gacha = ForDiamonds();
  SetBalances(0, gacha.cost, 0);
  OpenTab(Tab::Gacha);
  GashaPageController& page = driver->Get<GashaPageController>("Pages/Gasha");
  // Takes the widget out of the page and leaves an empty reference behind. The draw has to be paid
  // for and stored without it, and the reveal must start once the widget is put back.
  const Ref<GashaAnimation> widget = std::exchange(page.anim, {});
  const int copies = Copies();
  Press(gacha, "Single");
  driver->TapWhenReady("GashaConfirm/Background/Buttons/OK");
  driver->Seconds(1);
  EXPECT_EQ(Copies(), copies + 1);

  page.anim = widget;
  AwaitUnit();
}

// A kill is staged by putting back the files that the game would not yet have written.
TEST_F(GachaTest, APurchaseIsCreditedOnceWhereverTheGameIsKilled) {
  const int copies = Copies();
  ClearThrough(0, 1);
  SetBalances(0, 0, 0);
  LeavePurchasePending();
  const std::filesystem::path books = Platform::servicesFolder() / "store.json",
                              wallet = UserData::GetFilePath();
  // Taken while the purchase is pending: the store's books still list it, and the wallet has no
  // bonus gold.
  const std::string unacknowledged = files::Read(books), unpaid = files::Read(wallet);

  // The books are put back in all three rounds, so the store delivers the same purchase again. In
  // the first round nothing has been credited yet. In the second the cards are stored but the gold
  // is not, and in the third both are. The totals must come out the same each time: ten cards, one
  // bonus and a counter of 10.
  for (const std::string killed : {"before the cards", "before the gold", "before the acknowledgement"}) {
    // The game has to be closed before the files are replaced, or it could write over them.
    Quit();
    files::WriteWhole(books, unacknowledged);
    if (killed == "before the gold") files::WriteWhole(wallet, unpaid);
    Start();
    ReachMap();
    OpenTab(Tab::Gacha);
    driver->Seconds(1);
    EXPECT_EQ(Copies(), copies + 10) << killed;
    EXPECT_EQ(UserData::LoadSaveData().gold(), StoreGasha::BonusGold()) << killed;
    EXPECT_EQ(Counter(AchievementType::PayingGashaNum), 10) << killed;
    // Books that differ from the pending state show that the purchase was acknowledged in this
    // round too.
    EXPECT_NE(files::Read(books), unacknowledged) << killed;
  }
}

TEST_F(GachaTest, OnlyTheFirstFiveStarDrawAsksForAReview) {
  SetPool(ForDiamonds(), {{UnitOf(5), 1}});
  SetBalances(0, UserData::MAX_VALUE, 0);
  OpenTab(Tab::Gacha);
  Draw(ForDiamonds(), "Single");
  AwaitUnit();
  // The prompt waits until the reveal is tapped away, so it does not cover the unit.
  EXPECT_FALSE(driver->IsActive(REVIEW_PROMPT));
  driver->Tap(REVEAL);
  EXPECT_TRUE(driver->IsActive(REVIEW_PROMPT));

  RestartToMap();
  OpenTab(Tab::Gacha);
  // In the first round the stored key holds the prompt back although ten five-star units are
  // drawn. In the second the key is deleted, and the prompt returns. The check is an inequality
  // because the prompt must show exactly when it was not asked before.
  for (const bool asked_before : {true, false}) {
    if (!asked_before) PreferenceStore::DeleteKey("RATE_MY_APP_GACHA_KEY");
    Draw(ForDiamonds(), "Ten");
    SkipAndClose();
    driver->WaitGone("GashaResult");
    EXPECT_NE(driver->IsActive(REVIEW_PROMPT), asked_before);
  }
}

TEST_F(GachaTest, AGivenCardStopsAt99CopiesButNeverLowersACount) {
  const MstUnit unit = UnitOf(5);
  const auto give = [&](int copies) {
    return GetCardUIComponent::GetCardData::CreateGetCardDataAndSave({unit, copies}, "動画の報酬", {}, true);
  };
  const auto stored = [&] { return UserDB().Get<TblUserUnit>(unit.unit_id); };
  EXPECT_TRUE(give(90).isNew);
  // 90 and 20 would make 110, but the count stops at 99. The unit is no longer new, as it was
  // already owned.
  EXPECT_FALSE(give(20).isNew);
  EXPECT_EQ(stored().num, 99);
  EXPECT_FALSE(stored().is_new);
  // This call adds without the limit: 99 and 401 give 500. A further card given on top must leave
  // the 500 alone and not cut it to 99.
  PlayerCardDataModel::InsertOrUpdateTblUserUnit(unit, 401);
  GetCardUIComponent::GetCardData card = give(1);
  EXPECT_EQ(stored().num, 500);

  bool went_on = false;
  // The gain is the difference of the two values: 150 less 120 is shown as 30.
  card.before.life = 120;
  card.after.life = 150;
  // A function that returns the function to run once the overlay is closed, hence the two nested
  // lambdas.
  card.onBack = [&] { return [&] { went_on = true; }; };
  UIManager::instance()->ShowOverlay("GetCard", card);
  driver->Frames();
  EXPECT_THAT(driver->Texts("GetCard"),
              testing::IsSupersetOf({"カード獲得！レベルアップ！", "150(30↑)", "Lv1"}));
  EXPECT_FALSE(driver->Shows("NEW"));
  driver->TapText("閉じる");
  EXPECT_TRUE(went_on);
}

TEST_F(GachaTest, OnlyAPostThatWasSentIsConfirmed) {
  ShareSheet::conditions().available = {SocialNetwork::Facebook};
  UIManager::instance()->ShowOverlay("Sharing", SharingUIComponent::SharingArgument());
  EXPECT_FALSE(driver->IsActive("Sharing/Background/Buttons/Twitter"));
  // The cancelled post comes first, because the confirmation of a sent one would still be on
  // screen and spoil the check.
  for (const std::string answer : {"Cancel", "Post"}) {
    driver->TapTextWhenReady("Facebook");
    driver->TapWhenReady("System/Share/" + answer);
    driver->Seconds(0.5);
    EXPECT_EQ(driver->Shows("投稿しました"), answer == "Post");
  }
}

}  // namespace
