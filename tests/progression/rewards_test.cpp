/*
 * Checks the arithmetic and the chances behind rewards: gold formulas, the weekly bonus, weighted
 * rolls, video offers, gold for an absence and the prices and values of upgrades. The calculators
 * are called directly with tables of cases, many of them at the limits of their number types. The
 * rest runs on ProgressionTest, where a test adds master rows or upgrades and often restarts
 * before it reads the result. Fractions are cut, not rounded, and amounts too large to hold stop
 * at a limit, which many of the expected numbers rest on.
 */
#include <climits>
#include <limits>

#include "engine/core/random.h"
#include "platform/preference_store.h"
#include "progression/cards/gasha_utility.h"
#include "progression/equipment/equipment_model.h"
#include "progression/reset_reward.h"
#include "progression/rewards/drop_item_model.h"
#include "progression/rewards/gold_calculator.h"
#include "progression/rewards/leave_gold.h"
#include "progression/rewards/reward_utility.h"
#include "progression/rewards/weekly_bonus.h"
#include "progression/upgradable_parameter_model.h"
#include "support/progression_test.h"

namespace {

using namespace std::chrono;
using RewardsTest = ProgressionTest;

constexpr std::int64_t MOST = std::numeric_limits<std::int64_t>::max();

TEST(GoldCalculatorTest, QuestGoldFollowsTheStarsInSinglePrecision) {
  struct Case {
    int status;
    std::int64_t base, rate, gold;
  };
  // Stars multiply the base by 1, 1.5 or 2, and the rate is a percentage: 101 x 1.5 = 151.5 gives
  // 151, and 100 x 2 x 1.04 gives 208. 16'777'217 is 2^24 + 1, the first whole number a float
  // cannot hold, so it loses its last unit. In the last case the product stops at MOST before it
  // is divided by 100.
  for (const Case c : {Case{1, 100, 100, 100},
                       {3, 100, 100, 150},
                       {5, 101, 100, 151},
                       {7, 100, 104, 208},
                       {1, 16'777'217, 100, 16'777'216},
                       {7, INT_MAX, MOST, MOST / 100}}) {
    EXPECT_EQ(GoldCalculator::CalculateGold(static_cast<ClearStatus>(c.status), c.base, c.rate), c.gold)
        << c.base;
  }
}

TEST(GoldCalculatorTest, VideoGoldIsExactUpToAFullWallet) {
  struct Case {
    std::int64_t base, bonus, upgrade, gold;
  };
  // Base x 20 x two percentages: 7 x 20 x 1.5 x 1.04 = 218.4 gives 218. The third case would lose
  // its final digits in single precision; the fourth passes the wallet's limit and is held there.
  for (const Case c : {Case{1000, 100, 100, 20'000},
                       {7, 150, 104, 218},
                       {1'000'000'000'000'001, 100, 100, 20'000'000'000'000'020},
                       {5'000'000'000'000'000, 100, 100, UserData::MAX_VALUE},
                       {MOST, MOST, MOST, UserData::MAX_VALUE}}) {
    EXPECT_EQ(GoldCalculator::CalculateVideoAdGoldNew(c.base, c.bonus, c.upgrade), c.gold) << c.base;
  }
  // 101 x 1.5 x 3 = 454.5 is cut to 454 before the factor 20; cut at the end, it would be 9090.
  EXPECT_EQ(GoldCalculator::CalculateVideoAdGold(101, 1.5f, true, 3), 9080);
  EXPECT_EQ(GoldCalculator::CalculateVideoAdGold(MOST, 2, true, 3), UserData::MAX_VALUE);
}

TEST(WeeklyBonusTest, TheBonusesTakeTurnsFromTheYearsFirstSunday) {
  // Weeks run from Sunday, the first Sunday opens week 1, and the banner is week % 4 + 1. Days
  // before that Sunday belong to the old year's last week: 4 January 2025 is in week 52, which
  // gives 1, and 6 January 2024 in week 53, which gives 2.
  const std::pair<year_month_day, int> cases[] = {{2025y / January / 4, 1},  {2025y / January / 5, 2},
                                                  {2025y / January / 11, 2}, {2025y / January / 12, 3},
                                                  {2025y / January / 19, 4}, {2025y / January / 26, 1},
                                                  {2023y / January / 1, 2},  {2024y / January / 6, 2}};
  for (const auto& [date, banner] : cases) {
    // An hour before midnight, so the whole day has to count as its date. All four rates are 2,
    // yet only the one whose turn it is may show; the others stay at 1.
    const WeeklyBonus bonus(sys_days(date) + 23h, {2, 2, 2, 2});
    std::vector<float> expected(4, 1);
    expected[banner - 1] = 2;
    EXPECT_EQ(bonus.val(), banner) << static_cast<unsigned>(date.day());
    EXPECT_EQ((std::vector{bonus.dayOfWeekItemNumRate(), bonus.questGoldNumRate(), bonus.videoAdsGoldRate(),
                           bonus.videoAdsDiamondRate()}),
              expected);
  }
}

// One pool of the same weights for each of the three rolls. An entry is known by its count, from 1.
class RollTest : public ProgressionTest {
 protected:
  using Roll = std::function<int()>;

  std::map<std::string, Roll> RollsOver(const std::vector<float>& weights) {
    // A new number for each set of weights keeps the rows of earlier pools out of the rolls.
    const int pool = ++_pools;
    for (int n = 1; n <= std::ssize(weights); ++n) {
      content().Insert(MstDropItem{pool, n, weights[n - 1], n});
      content().Insert(MstGetCardData{pool, n, weights[n - 1], n});
      content().Insert(MstEquipmentRewardData{pool, n, weights[n - 1], n});
      // The ids start from 1 for every pool, so a later pool meets the equipment rows of an
      // earlier one.
      content().InsertOrReplace(MstEquipment{.id = n, .rarity = 1});
    }
    Restart();
    // Turns a roll without a result into 0, which no entry uses.
    const auto count = [](const auto& result) { return result ? result->num : 0; };
    return {{"drop", [=] { return count(DropItemModel::GetDropItem(pool, 100)); }},
            {"card", [=] { return count(GashaUtility::GetCardByRandom(pool)); }},
            {"equipment", [=, rates = EquipmentModel::GetEquipmentRate(pool, 1)] {
               return count(EquipmentModel::GetRewardEquipment(rates));
             }}};
  }

 private:
  int _pools = 0;
};

TEST_F(RollTest, FrequenciesFollowTheWeights) {
  constexpr int ROLLS = 10'000;
  for (const auto& [name, roll] : RollsOver({0.5f, 0, 1.5f, 3})) {
    // A fixed seed makes the shares repeatable, and every kind of roll starts from the same one.
    Random::Seed(1);
    std::array<double, 5> share{};
    for (int i = 0; i < ROLLS; ++i) share.at(roll()) += 1.0 / ROLLS;
    // The weights add up to 5, so the shares are 0.5/5, 0, 1.5/5 and 3/5, with slot 0 for rolls
    // that gave nothing. The tolerance is about three standard deviations of the largest share
    // over 10'000 rolls.
    EXPECT_THAT(share, testing::Pointwise(testing::DoubleNear(0.015), {0.0, 0.1, 0.0, 0.3, 0.6})) << name;
    // Exactly 0, since the tolerance above would let a few hits on the zero weight pass.
    EXPECT_EQ(share[0] + share[2], 0) << name;
  }
}

TEST_F(RollTest, WeightsThatCannotBeHitGiveNothingAtOnce) {
  // In single precision the sums are 0, 0, -1, infinity, infinity, not a number and about 1e35. A
  // roll has to return for all of them rather than keep trying.
  const std::vector<float> pools[] = {
      {}, {0, 0}, {1, -2}, {3e38f, 3e38f}, {INFINITY}, {INFINITY, -INFINITY}, {-1e35f, 2e35f}};
  for (const auto& weights : pools) {
    for (const auto& [name, roll] : RollsOver(weights)) EXPECT_EQ(roll(), 0) << name;
  }
}

TEST_F(RollTest, ASixthErrorGivesUpAndIsReported) {
  for (const int errors : {5, 6}) {
    int left = errors;
    // The pool holds a single card, so each new attempt asks for the same one. Five errors leave a
    // sixth attempt that succeeds; a sixth error ends in no card and one reported fault.
    const auto card = GashaUtility::GetCardByRandom({{1, 7, 1, 1}}, [&](int) {
      if (left-- > 0) throw std::runtime_error("disk error");
      return MstUnit{};
    });
    EXPECT_EQ(card.has_value(), errors == 5);
    EXPECT_EQ(Faults::Take().size(), errors == 5 ? 0u : 1u);
  }
}

TEST_F(RewardsTest, VideoOffersComeAfterACountdownThatAResetChanges) {
  const auto offered = [] {
    return RewardUtility::CreateVideoAdUIArgument(ClearStatus::Cleared, 1, WeeklyBonus::instance(),
                                                  {.videoAdIntervalNumAfterReset = 2}, nullptr)
        .has_value();
  };
  for (const auto& [resets, longest_pause] : {std::pair(0, 4), {1, 1}}) {
    ResetReward::SetResetNum(resets);
    // Forgets the countdown left by the round before, so the first question gets an offer at once.
    PreferenceStore::DeleteKey("VIDEOAD");
    ASSERT_TRUE(offered());
    std::set<int> pauses;
    // Each pause is random, and a hundred of them make it all but certain that the shortest and
    // the longest both turn up. After a reset the interval of 2 allows at most one refusal in a
    // row.
    for (int i = 0; i < 100; ++i) {
      int pause = 0;
      while (!offered()) ++pause;
      pauses.insert(pause);
    }
    EXPECT_EQ(*pauses.begin(), 0);
    EXPECT_EQ(*pauses.rbegin(), longest_pause);
  }
}

TEST_F(RewardsTest, VideoOffersPayByTheirKindAndNeverEmptyEquipment) {
  content().Insert(MstEquipment{.id = 1, .rarity = 1});
  content().Insert(
      MstEquipmentRewardData{.id = 9, .equipment_id = 1, .percentage = 1, .num = 3, .reset_num = 1});
  BuyUpgrade(UpgradeID::GOLD_GET_CHANCE_VALUE_RATE, 1.2f);
  BuyUpgrade(UpgradeID::DIAMOND_GET_CHANCE_VALUE_RATE, 1.05f);
  // The amounts on offer, with 0 for no offer.
  const auto amounts = [] {
    std::set<std::int64_t> seen;
    for (int i = 0; i < 100; ++i) {
      // 12 January is in the week of video gold, so its 1.5 applies and the 9 for diamonds does
      // not: 1000 x 20 x 1.5 x 1.2 = 36'000. The upgrade of 1.05 counts as 104 percent, which
      // makes the diamonds 260 = 250 x 1.04.
      const auto offer = RewardUtility::CreateArgument(
          1000, WeeklyBonus(sys_days(2025y / January / 12), {1, 1, 1.5f, 9}), nullptr);
      seen.insert(!offer                                          ? 0
                  : offer->reward == VideoAdRewardType::Equipment ? offer->equipment.value().num
                                                                  : offer->value);
    }
    return seen;
  };
  EXPECT_THAT(amounts(), testing::ElementsAre(260, 36'000));
  EquipmentModel::SetEnableUseEquipment(true);
  // With 2 an equipment offer finds nothing to give and becomes no offer, seen as 0; with 3 it
  // finds the entry of three pieces.
  RewardUtility::CacheRate(9, 2);
  EXPECT_THAT(amounts(), testing::ElementsAre(0, 260, 36'000));
  RewardUtility::CacheRate(9, 3);
  EXPECT_THAT(amounts(), testing::ElementsAre(3, 260, 36'000));
}

TEST_F(RewardsTest, AnAbsencePaysFromTheFirstLeavingUpToItsLimitAndOnce) {
  // Fetched again at every call, with its limits set anew, because restarts come between the
  // calls.
  const auto model = []() -> LeaveGold& {
    return LeaveGold::instance().SetConfig(
        {.maxDays = 1, .rateGoldADay = 1, .enableGetLeaveGoldMinutes = 60});
  };
  const auto gold_after = [&](std::int64_t away, float rate) {
    return model().GetGold(DateTimeExtention::ToDateTime(START_TIME + away), 1000, rate);
  };
  EXPECT_EQ(gold_after(DAY, 1), 0);
  model().SaveDateTime(START_TIME);
  // A second leaving before the claim does not move the first: the hour is complete at 3600
  // seconds, not at 4200.
  model().SaveDateTime(START_TIME + 600);
  Restart();
  EXPECT_FALSE(model().EnableGetLeaveGold(START_TIME + 3599));
  EXPECT_TRUE(model().EnableGetLeaveGold(START_TIME + 3600));
  EXPECT_EQ(gold_after(DAY / 2, 1), 10'000);
  // Three days are held to the limit of one: 1000 x 20 x 1.04 = 20'800. The half day above pays
  // half of 20'000.
  EXPECT_EQ(gold_after(3 * DAY, 1.05f), 20'800);
  EXPECT_GE(gold_after(DAY, 1e30f), UserData::MAX_VALUE);

  model().ClearSaveDateTime(START_TIME + DAY);
  EXPECT_FALSE(model().EnableGetLeaveGold(START_TIME + 2 * DAY));
  PreferenceStore::SetString("LEAVE_GOLD_TIME", "1736910000");
  EXPECT_FALSE(model().LoadDateTime()) << "a text that was never scrambled counts as none";
  // Earlier than the claim at one full day. Pay counts from the claim, so half a day is left and
  // not a whole one.
  model().SaveDateTime(START_TIME + DAY / 2);
  EXPECT_EQ(gold_after(3 * DAY / 2, 1), 10'000) << "the time until the claim does not pay again";

  // Back too soon: the absence is gone at once, and forgotten in the preferences at the next leaving.
  model().EndTooShort(START_TIME + 2 * DAY - 60);
  EXPECT_FALSE(model().EnableGetLeaveGold(START_TIME + 3 * DAY));
  Restart();
  EXPECT_TRUE(model().HasSavedDateTime()) << "found too short, and not yet left again";
  model().EndTooShort(START_TIME + 2 * DAY - 60);
  // Saving would normally keep the older leaving; after EndTooShort it replaces it, so only the
  // half day since day 3 is paid.
  model().SaveDateTime(START_TIME + 3 * DAY);
  Restart();
  EXPECT_EQ(gold_after(3 * DAY + DAY / 2, 1), 10'000) << "counted from the last leaving";
}

TEST_F(RewardsTest, UpgradesFollowTheirCurvesAndSaturate) {
  constexpr auto LINEAR = UpgradeID::QUEST_GOLD_GET_RATE, GEOMETRIC = UpgradeID::GOLD_GET_CHANCE_VALUE_RATE;
  content().UpdateAll<MstUpgradableParameter>(
      {{.id = 2,
        .initial_cost = 10,
        .initial_value = 1.05f,
        .add_base_cost = 5,
        .add_value = 0.5f,
        .max_level = 2},
       {.id = 3, .cost_type = 1, .initial_cost = 100, .add_base_cost = 100, .add_cost_rate = 1.5f}});
  struct Case {
    int level;
    std::int64_t percentage, linear, geometric;
  };
  // Level 0 counts as 100 percent. In single precision 1.05 x 100 falls just short of 105 and is
  // cut to 104, while 1.55 x 100 rounds to 155. Costs grow by 5 a level or by half of the last
  // cost. At 2^30 the costs stop at their limits, INT_MAX and MOST.
  for (const Case c : {Case{0, 100, 10, 100},
                       {1, 104, 15, 150},
                       {2, 155, 20, 225},
                       {1 << 30, 53'687'091'200, INT_MAX, MOST}}) {
    // Sets the level rather than adding to it, so every case stands alone.
    UpgradableParameterModel::instance().Upgrade(LINEAR, c.level);
    UpgradableParameterModel::instance().Upgrade(GEOMETRIC, c.level);
    Restart();
    auto& upgrades = UpgradableParameterModel::instance();
    EXPECT_EQ(upgrades.GetValueToLong(LINEAR), c.percentage);
    EXPECT_EQ(upgrades.GetCost(LINEAR), c.linear);
    EXPECT_EQ(upgrades.GetCost(GEOMETRIC), c.geometric);
    // The next value is the one after another purchase, so at level 0 it is the initial 1.05.
    EXPECT_EQ(upgrades.GetNextValue(LINEAR), 1.05f + 0.5f * static_cast<float>(c.level));
    EXPECT_EQ(upgrades.GetTblData(LINEAR).IsMaxLevel(), c.level >= 2);
  }
}

TEST_F(RewardsTest, OneTimeUpgradesLeaveTheShopAndTheArmouryUnlocksEquipment) {
  std::vector<int> announced, gone;
  for (const MstUpgradableParameter& upgrade : UpgradableParameterModel::instance().GetMstData()) {
    EXPECT_TRUE(upgrade.EnableUpgradable());
    if (!upgrade.OnUnlock().empty()) announced.push_back(upgrade.id);
    UpgradableParameterModel::instance().Unlock(upgrade.ID());
    if (!upgrade.EnableUpgradable()) gone.push_back(upgrade.id);
    // Relies on the rows coming in ascending order of id: equipment must be usable from the unlock
    // of 12 on, and not before.
    EXPECT_EQ(EquipmentModel::EnableUseEquipment(), upgrade.id >= 12);
  }
  EXPECT_THAT(announced, testing::ElementsAre(1, 11, 12));
  // 12 announces its unlock like 1 and 11 but can still be upgraded afterwards, so it stays in the
  // shop.
  EXPECT_THAT(gone, testing::ElementsAre(1, 11));
}

}  // namespace
