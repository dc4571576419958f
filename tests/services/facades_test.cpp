#include "app/base/game_data_manager.h"
#include "data/assets/asset_bundle_loader.h"
#include "data/data_services2.h"
#include "data/rows/quest_rows.h"
#include "data/rows/unit_rows.h"
#include "data/user_data.h"
#include "platform/device.h"
#include "platform/outside/analytics.h"
#include "platform/outside/game_service.h"
#include "platform/preference_store.h"
#include "scenes/theme/theme.h"
#include "services/rate_my_app.h"
#include "services/veltra_analytics.h"
#include "services/veltra_ranking.h"
#include "support/stand_in_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The facades with the game's own package, an open user database and a bare screen stack.
class FacadesTest : public StandInTest {
 protected:
  // Set in the constructor because the base SetUp, which runs later, starts from these options.
  FacadesTest() { options.platform.contentFolder = Platform::DefaultContentFolder(); }

  void SetUp() override {
    StandInTest::SetUp();
    AssetBundleLoader::Initialize();
    const RoutineHandle opening = RunDetached(DataServices2::instance()->Initialize(nullptr));
    // The databases open in a routine that needs frames to finish, and the components below are
    // added only after that.
    driver->WaitUntil("the databases", [&] { return !opening.running(); });
    SceneObject& boot = Scenes::active().Add("Boot");
    auto& game = boot.Add<GameDataManager>();
    // The review tests save their quest rows for this stage and quest.
    game.config.rateMyAppQuest = {.stage_id = 90, .quest_id = 2};
    game.set_enabled(false);  // It would go on to the title.
    ranking = boot.Add<VeltraRanking>();
    review = boot.Add<RateMyApp>();
    theme::ThreeButtonDialog(theme::ScreenStack(Scenes::active(), "Canvas", 20'000));
  }

  // The call stays open until the prompt is answered, so it is checked only after the choice.
  void SignIn() {
    const VeltraRanking::Call call = ranking->Authenticate();
    Choose("System/SignIn/OK");
    ASSERT_TRUE(call->isDone && call->error.empty());
  }

  // The two frames let scores that are still on their way arrive before the board is read.
  std::vector<std::int64_t> Scores(const std::string& id) {
    driver->Frames(2);
    std::vector<std::int64_t> values;
    for (const GameService::Score& score : GameService::BestScores(id)) values.push_back(score.value);
    return values;
  }

  Ref<VeltraRanking> ranking;
  Ref<RateMyApp> review;
};

TEST_F(FacadesTest, EveryLeaderboardIsRegisteredAndTimesAreWholeMilliseconds) {
  SignIn();
  // Times are cut and not rounded: 0.9999 s is 999.9 ms and arrives as 999.
  for (const int difficulty : {0, 1, 2}) ranking->SendTime(difficulty + 0.9999f, difficulty);
  ranking->SendScore(VeltraRanking::RankingKey::ResetNum, 5);
  EXPECT_THAT(Scores("NORMAL"), ElementsAre(999));
  EXPECT_THAT(Scores("HARD"), ElementsAre(1999));
  EXPECT_THAT(Scores("VERYHARD"), ElementsAre(2999));
  EXPECT_THAT(Scores("RESETNUM"), ElementsAre(5));
}

TEST_F(FacadesTest, OnlyANewHighestBalanceIsKeptAndOnlySentWhenSignedIn) {
  const auto hold = [](std::int64_t gold) {
    UserData::CreateInstance().SaveWith([gold](UserData& wallet) { wallet.set_gold(gold); });
  };
  // Held before signing in, so 8000 is kept as the highest balance but not sent.
  hold(8000);
  SignIn();
  for (const int gold : {1000, 5000, 8000}) hold(gold);
  // None of the three beats 8000, and an equal balance is not a new highest, so the board stays
  // empty even though the player is signed in now.
  EXPECT_THAT(Scores("GOLDMAX"), IsEmpty());
  EXPECT_EQ(PreferenceStore::GetLong("GOLD_RANKING_DATA"), 8000);
  hold(9000);
  EXPECT_THAT(Scores("GOLDMAX"), ElementsAre(9000));
}

TEST_F(FacadesTest, ARepeatedScoreSharesItsOutcomeAndAFailedOneIsSentAgain) {
  SignIn();
  UserDB().DeleteAll<TblUserUnit>();
  UserDB().Insert(TblUserUnit{.unit_id = 1, .num = 12});
  UserDB().Insert(TblUserUnit{.unit_id = 2, .num = 5});
  const auto report_twice = [&] {
    // Both calls start before a frame passes, so the second meets the first while it is still
    // under way.
    for (int i = 0; i < 2; ++i) RunDetached(*ranking, ranking->SendLowLevelClear());
    driver->Frames(4);
  };

  GameService::conditions().outage = "down";
  report_twice();
  // The score is noted only once it has arrived. A note made during the outage would keep it from
  // being sent again.
  EXPECT_FALSE(PreferenceStore::HasKey("LOW_LEVEl_KEY"));

  GameService::conditions().outage.clear();
  report_twice();
  EXPECT_EQ(PreferenceStore::GetInt("LOW_LEVEl_KEY"), 15);
  EXPECT_THAT(Scores("LOWLEVELCLEAR"), ElementsAre(15));
  EXPECT_TRUE(ranking->SendScore("LOWLEVELCLEAR", 15)->isDone) << "what has arrived is not sent again";

  UserDB().Insert(TblUserUnit{.unit_id = 3, .num = 2});
  report_twice();
  // One more unit changes the roster, yet the board must still hold the single 15.
  EXPECT_THAT(Scores("LOWLEVELCLEAR"), ElementsAre(15));
}

TEST_F(FacadesTest, AnalyticsEventsCarryTheirParametersInOrder) {
  VeltraAnalytics::instance()->SendFirstQuestClear(3, 1, 2, 7.5f, 2.25f, 40, 50);
  // The gold is larger than 32 bits can hold and must come through whole. The parameters are
  // written in their own order, with gold before level, so the distinct numbers would show a swap.
  VeltraAnalytics::instance()->SendUnitLevelUpEvent(7, 4, 5'000'000'000, 3000);
  const std::string time = std::to_string(START_TIME);
  EXPECT_EQ(files::Read(Analytics::file()),
            R"({"time":)" + time + R"(,"event":"FirstQuestClear","parameters":{"stage":3,"difficulty":1,)" +
                R"("reset":2,"gold":40,"level":7.5,"rarity":2.25,"diamond":50}})" + "\n" + R"({"time":)" +
                time + R"(,"event":"UnitLevelUp","parameters":{"unit_id":7,"gold":5000000000,"level":4,)" +
                R"("diamond":3000}})" + "\n");
}

TEST_F(FacadesTest, ClearingTheQuestOnAnyDifficultyAsksForAReviewOnce) {
  const auto save = [](QuestKey key, int clear_status) {
    TblQuest quest(key);
    quest.clear_status = clear_status;
    UserDB().Insert(quest);
  };
  // The quest itself is saved as not cleared and its neighbour as cleared, and neither may ask for
  // a review. Clearing the right quest on another difficulty then does.
  save({90, 2, 0}, 0);
  save({90, 1, 0}, 1);
  EXPECT_FALSE(review->IsShowRateMyAppOnSceneLoad());
  save({90, 2, 1}, 1);
  EXPECT_TRUE(review->IsShowRateMyAppOnSceneLoad());

  review->ShowRateMyApp(RateMyApp::RateType::Quest);
  // Showing the dialog is enough to use up the quest's question. The one after a gacha stays open
  // until the player chooses to rate.
  EXPECT_FALSE(review->IsShowRateMyAppOnSceneLoad());
  EXPECT_TRUE(review->IsShowRateMyAppOnGacha());
  driver->TapTextWhenReady("評価をする");
  EXPECT_FALSE(review->IsShowRateMyAppOnGacha());
  EXPECT_THAT(Device::openedUrls(), ElementsAre("market://details?id=games.veltra.senki"));
}

TEST_F(FacadesTest, EitherComplaintLeadsToTheFeedbackMail) {
  for (const char* complaint : {"不満がある", "バグがある"}) {
    review->ShowRateMyApp(RateMyApp::RateType::Gacha);
    driver->TapTextWhenReady(complaint);
    driver->TapTextWhenReady("メールする");
    driver->Seconds(1);
    EXPECT_FALSE(UIManager::instance()->overlay());
  }
  // Each complaint opens one mail, whose subject and text are percent-encoded with line breaks as
  // %0A.
  EXPECT_THAT(Device::openedUrls(),
              testing::AllOf(testing::SizeIs(2),
                             testing::Each(testing::AllOf(
                                 testing::StartsWith("mailto:support@veltra.example?subject=%E3%80%90"),
                                 HasSubstr("APP%20Version%E3%80%91%0A1.0.0%0A")))));
  // The dialogs were raised for the gacha, so the quest's own note must stay unset.
  EXPECT_FALSE(PreferenceStore::GetBool(RateMyApp::QUEST_PREF_KEY));
  EXPECT_EQ(RateMyApp::MyEscapeURL("a b+c&d"), "a%20b%2Bc%26d");
}

}  // namespace
