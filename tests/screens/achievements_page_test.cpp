/*
 * Drives the achievements page in a running game and compares what it shows with the saved
 * balances. The fixture first collects what starting the game has already earned, so that a test
 * begins with nothing to receive. Goals are then reached by writing counts straight to the
 * manager, and rewards are taken either through the top row's button or through the manager
 * itself. Balances come from the save data, so a reward counts as paid only once it is stored.
 */
#include <fmt/format.h>

#include <algorithm>

#include "data/user_data.h"
#include "progression/achievement_manager.h"
#include "progression/equipment/equipment_shop_model.h"
#include "support/player.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

class AchievementsPageTest : public PlayerTest {
 protected:
  static constexpr const char* BADGE = "Footer/Btn5/Badge";
  static constexpr const char* TOP_ROW = "Achievements/Content/List/Scroll View/Viewport/Content/View_0";

  void SetUp() override {
    Start();
    ReachMap();
    // Starting the game reaches the login goals.
    for (const auto& rows : {goals().LoadDailyAchievements(), goals().LoadAchivements()}) {
      for (const TblAchievement& row : rows) goals().Receieve(row);
    }
    driver->Frames(3);
  }

  static AchievementManager& goals() { return AchievementManager::instance(); }
  // Sets the count to an absolute value and files it under the goal's type, so goals of one type
  // share a single count.
  static void Count(const MstAchievement& goal, int value) {
    goals().SetValueAndCheckAchieved(static_cast<AchievementType>(goal.type), value);
  }
  // The reward type is the index: 0 gold, 1 diamonds, 2 red diamonds. Any other type makes at()
  // throw instead of reading past the array.
  static std::int64_t Balance(const MstAchievement& goal) {
    const UserData saved = UserData::LoadSaveData();
    return std::array{saved.gold(), saved.diamond(), saved.redDiamond()}.at(goal.reward_type);
  }
  // Both kinds of diamond are announced with the same word; only type 0 reads "Gold".
  static std::string Announcement(const MstAchievement& goal) {
    return fmt::format("{}{}を受け取りました.", goal.reward_value, goal.reward_type == 0 ? "Gold" : "ダイヤ");
  }

  std::string TopButton() { return fmt::format("{}/Receive", TOP_ROW); }
  void Receive(const MstAchievement& goal) {
    driver->TapWhenReady(TopButton());
    driver->WaitText(Announcement(goal));
  }
};

TEST_F(AchievementsPageTest, AReachedMissionRisesToTheTopAndPaysOnce) {
  // The easiest mission of the kind that is listed last.
  const auto missions = goals().LoadDailyAchievements();
  const MstAchievement mission =
      std::ranges::find(missions, missions.back().type, &TblAchievement::type)->mst();
  const std::int64_t before = Balance(mission);
  OpenTab(Tab::Achievements);
  EXPECT_FALSE(driver->CanTap(TopButton()));
  EXPECT_FALSE(driver->IsActive(BADGE));

  // The count lands exactly on the goal, so reaching it must be enough without going past it.
  Count(mission, mission.value);
  driver->Wait(BADGE);
  OpenTab(Tab::Achievements);
  const std::string progress = fmt::format("{}/{}", mission.value, mission.value);
  EXPECT_THAT(driver->Texts(TOP_ROW), IsSupersetOf({progress, fmt::format("x{}", mission.reward_value)}));
  // A brace left in the row would mean that a text template was shown without its values filled
  // in.
  EXPECT_THAT(driver->Texts(TOP_ROW), Not(Contains(HasSubstr("{"))));

  // The back key leaves the paid row in the list.
  Receive(mission);
  driver->Back();
  // The row is still there, so a second tap on its button is possible; it must neither open the
  // dialog nor pay again.
  driver->Tap(TopButton());
  EXPECT_FALSE(driver->IsActive("Overlay/Dialog"));
  EXPECT_THAT(driver->Texts(TOP_ROW), Not(Contains(progress)));

  RestartToMap();
  EXPECT_EQ(Balance(mission), before + mission.reward_value);
  OpenTab(Tab::Achievements);
  EXPECT_FALSE(driver->CanTap(TopButton()));
}

// The device's clock is the trusted one by default, and the player can set it where they like between two
// starts. The first start was at day 0. Each day leaves a product of the equipment shop bought and a quest
// counted towards the day's missions, which a new day clears.
TEST_F(AchievementsPageTest, TheDailyMissionsAndTheShopRenewOnlyOnADayNotSeenBefore) {
  constexpr std::int64_t DAYS = 24 * 60 * 60;
  using enum AchievementType;
  const MstAchievement login = std::ranges::find_if(goals().mstCache.rows(), [](const auto& entry) {
                                 return static_cast<AchievementType>(entry.second.type) == LoginInADay;
                               })->second;
  struct Start {
    std::int64_t day;
    bool renews;
  };
  // A day renews only when it is later than every day seen so far. After day 1, going back to 0
  // and returning to 1 renews nothing; 2 does; -30 does not, and 3 does because the highest day
  // seen is still 2.
  for (const Start start : {Start{1, true}, {0, false}, {1, false}, {2, true}, {-30, false}, {3, true}}) {
    EquipmentShopModel& shop = EquipmentShopModel::instance();
    // The purchase and the quest are made before the restart, so on a day that does not renew
    // there is something left over to find.
    shop.BuyProduct(shop.LoadProducts().front().equipment_id);
    goals().AddValueAndCheckAchieved(QuestClearNumInADay, 1);
    options.platform.fixedTime = START_TIME + start.day * DAYS;
    RestartToMap();

    SCOPED_TRACE(fmt::format("day {}", start.day));
    // Taken after the restart and just before collecting, so the difference holds the login reward
    // alone. On a repeated day that reward has already been taken and the difference is 0.
    const std::int64_t before = Balance(login);
    for (const TblAchievement& row : goals().LoadDailyAchievements()) {
      if (row.id == login.id) goals().Receieve(row);
    }
    EXPECT_EQ(Balance(login) - before, start.renews ? login.reward_value : 0);
    EXPECT_EQ(goals().GetValue(QuestClearNumInADay, 0) == 0, start.renews);
    const auto products = EquipmentShopModel::instance().LoadProducts();
    EXPECT_EQ(std::ranges::all_of(products, [](const auto& product) { return product.num == 0; }),
              start.renews);
  }
}

TEST_F(AchievementsPageTest, TakingARewardListsTheNextGoalOfItsChain) {
  const auto& all = goals().mstCache.rows();
  // Finds the second goal of a stage chain: it has a parent, and that parent has none.
  const auto link = std::ranges::find_if(all, [&all](const auto& entry) {
    const MstAchievement& goal = entry.second;
    return static_cast<AchievementType>(goal.type) == AchievementType::StageClearNum && goal.parent_id != 0 &&
           all.at(goal.parent_id).parent_id == 0;
  });
  ASSERT_NE(link, all.end());
  const MstAchievement second = link->second, first = all.at(second.parent_id);
  // One count reaches both goals. If they asked for 5 and 10, the top row would read "10/5" first
  // and "10/10" once the first reward is taken.
  Count(second, second.value);
  OpenTab(Tab::Achievements);
  driver->Tap("Tabs/Normal");

  for (const MstAchievement& goal : {first, second}) {
    const std::int64_t before = Balance(goal);
    EXPECT_THAT(driver->Texts(TOP_ROW), Contains(fmt::format("{}/{}", second.value, goal.value)));
    Receive(goal);
    // Confirming with OK moves the list on to the next goal, whereas the back key would leave the
    // paid row in place.
    driver->TapTextWhenReady("OK");
    driver->WaitGone("Overlay/Dialog");
    EXPECT_EQ(Balance(goal), before + goal.reward_value);
  }
}

TEST_F(AchievementsPageTest, TheBadgeAndTheListGoWithTheLastReward) {
  for (const TblAchievement& row : goals().LoadDailyAchievements()) Count(row.mst(), row.mst().value);
  OpenTab(Tab::Achievements);
  EXPECT_FALSE(driver->IsActive("List/Empty"));
  for (const char* tab : {"Tabs/Normal", "Tabs/Daily"}) {
    driver->Tap(tab);
    // The number of rewards is not fixed, so the loop runs until the top button stops answering,
    // and the badge must still be lit before each one is taken.
    while (driver->CanTap(TopButton())) {
      EXPECT_TRUE(driver->IsActive(BADGE));
      driver->Tap(TopButton());
      driver->TapTextWhenReady("OK");
      driver->WaitGone("Overlay/Dialog");
    }
  }
  EXPECT_TRUE(driver->IsActive("List/Empty"));
  EXPECT_FALSE(driver->IsActive(BADGE));
}

}  // namespace
