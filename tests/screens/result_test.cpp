/*
 * Drives the result screen from a finished battle through its reward pages, the video offer and
 * the retry question, and checks where the player ends up. The fixture starts a battle on a quest
 * without stories; a test then ends that battle through the game itself or hands ShowResult a
 * ResultData built by hand. Pages have to be collected in the order in which they appear, because
 * a tap on one leads to the next. Quest, wallet, sound and adverts are shared singletons, which
 * the tests set up beforehand and read back afterwards. The last test runs the step queue alone,
 * without a screen.
 */
#include <fmt/format.h>

#include "app/base/game_data_manager.h"
#include "app/base/game_utils.h"
#include "app/base/scene_loader.h"
#include "app/base/sound_manager.h"
#include "data/rows/quest_rows.h"
#include "data/user_data.h"
#include "engine/canvas/button.h"
#include "engine/canvas/toggle.h"
#include "engine/scene/scene.h"
#include "platform/outside/advert_mediation.h"
#include "progression/equipment/equipment_model.h"
#include "screens/result/sequential_action_controller.h"
#include "support/battle_test.h"
#include "ui/ui_manager.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class ResultTest : public BattleTest {
 protected:
  static constexpr const char* NEXT = "ResultCanvas/Pages/Result/NextButton/NextButton";
  static constexpr const char* VIDEO_FAILED = "ネットワークの設定を確認";

  // Both stories are emptied before the battle begins, so the way out of the result needs no story
  // unless a test sets one. A test may call this again to get a fresh battle.
  void SetUp() override {
    ChooseQuest(QUIET);
    quest().win_story.clear();
    quest().lose_story.clear();
    BeginBattle();
  }

  static IMstQuest& quest() { return *GameDataManager::instance()->quest; }
  static UserData& wallet() { return UserData::CreateInstance(); }
  // Either of the two sources may carry the music, so the louder one counts. A result of 0 means
  // that neither can be heard.
  static float MusicVolume() {
    const auto& sources = SoundManager::instance()->bgmSource;
    return std::max(sources[0]->volume, sources[1]->volume);
  }
  // Takes the first entry of the cache, so two pieces made in one test are the same equipment and
  // differ in their copies alone.
  static RewardEquipment Piece(int copies) { return {EquipmentModel::cacheMst().begin()->second, copies}; }

  // Gold is the one reward set here, so GoldGet is the one reward page unless a test adds more.
  // The time of 83.456 seconds is shown as 01'23"45: the hundredths are cut off, not rounded up to
  // 46.
  static ResultData Win() {
    return {.isWin = true,
            .time = 83.456f,
            .quest = GameDataManager::instance()->quest,
            .clearStatus = ClearStatus::Cleared,
            .gold = 1234};
  }

  // The battle is marked as finished because WaitForNewBattle recognises a new one by the cleared
  // flag. On return the button can be tapped, so callers tap it without waiting.
  void ShowResult(ResultData result) {
    game().hasFinish = true;
    UIManager::instance()->ShowPage("Result", std::move(result));
    driver->WaitUntil("the result's button", [&] { return driver->CanTap(NEXT); });
  }

  // Reads a reward page, and ends it.
  std::vector<std::string> Collect(const std::string& page) {
    driver->Wait("Pages/" + page);
    driver->Seconds(1);
    const std::vector<std::string> texts = driver->Texts("Pages/" + page);
    driver->Tap(page + "/NextButton");
    return texts;
  }

  // The retry flag is set so that the offer has a step after it, which ExpectRetryQuestion can
  // look for. The gold page comes first and has to be ended before the offer shows.
  void ReachOffer(VideoAdUIArgument offer) {
    ResultData result = Win();
    result.videoAds = std::move(offer);
    result.isShowRetry = true;
    ShowResult(result);
    driver->Tap(NEXT);
    Collect("GoldGet");
  }

  // The question is not an Overlay/Dialog itself, so the second check proves that no earlier
  // message is still open.
  void ExpectRetryQuestion() {
    driver->WaitText("もう一度同じクエストを行いますか？");
    EXPECT_FALSE(driver->IsActive("Overlay/Dialog"));
  }

  // The instance is tested first because there may be no manager while the scenes change. The old
  // battle has hasFinish set and cannot be taken for the new one.
  void WaitForNewBattle() {
    driver->WaitUntil("a new battle", [] { return GameManager::instance() && !game().hasFinish; });
    driver->WaitScene("Card");
  }

  std::vector<bool> LitStars() {
    std::vector<bool> lit;
    for (int i = 0; i < 3; ++i)
      lit.push_back(driver->Get<Toggle>(fmt::format("Star{}/Star", i)).interactable);
    return lit;
  }
};

TEST_F(ResultTest, AFirstWinShowsWhatItPaidAndReturnsToTheMenus) {
  // Copied before the clear, so that the pages are compared with what the wallet really gained.
  const UserData::Balances before{wallet().gold(), wallet().diamond()};
  AdvertService::conditions().hasVideo = AdvertMediation::conditions().hasVideo = false;
  game().OnGameClear();
  driver->Wait("Result/WIN");
  EXPECT_FALSE(driver->CanTap(NEXT)) << "before the stars have landed";
  EXPECT_THAT(LitStars(), ElementsAre(true, true, true));
  EXPECT_FALSE(driver->IsActive("RestartButton"));

  driver->TapWhenReady(NEXT);
  EXPECT_THAT(Collect("GoldGet"), Contains(std::to_string(wallet().gold() - before.gold)));
  EXPECT_THAT(Collect("DiamondGet"), Contains(fmt::format("{} 個", wallet().diamond() - before.diamond)));
  // With no video ready there is no offer, and a first win is not asked to retry.
  EXPECT_TRUE(SceneLoader::instance()->changing());
  EXPECT_TRUE(GameDataManager::instance()->showQuestSelectPage);
  driver->WaitScene("Title");
}

TEST_F(ResultTest, EveryRewardGetsItsPageInOrderAndTheBackKeyIsOff) {
  ResultData result = Win();
  // These two flags light the first and the third star and leave the second dark.
  result.clearStatus = ClearStatus::Cleared | ClearStatus::ClearTargetTime;
  result.gold = UserData::MAX_VALUE;
  result.diamond = 50;
  result.item = {MstItem{.id = 1}, 3};
  result.oneStarReward = Piece(1);
  result.fullStarReward = Piece(2);
  result.videoAds.emplace();
  result.isShowRetry = true;
  ShowResult(result);
  EXPECT_THAT(LitStars(), ElementsAre(true, false, true));
  EXPECT_TRUE(driver->Shows("01'23\"45"));
  EXPECT_TRUE(driver->Shows(GameUtils::toTimeFormat(quest().target_time)));

  driver->Tap(NEXT);
  EXPECT_THAT(Collect("GoldGet"), Contains("99999999999999999"));
  // The back key must do nothing here: the next line still finds the diamond page waiting.
  driver->Back();
  EXPECT_THAT(Collect("DiamondGet"), Contains("50 個"));
  EXPECT_THAT(Collect("ItemGet"), Contains("x3"));
  const std::string name = EquipmentModel::GetName(Piece(1).equipment.id, 1);
  EXPECT_THAT(Collect("EquipmentGet"), IsSupersetOf<std::string>({"★1コンプリート報酬", name, "x1"}));
  // The same page serves twice in a row, so the heading and the count tell the two rewards apart.
  EXPECT_THAT(Collect("EquipmentGet"), IsSupersetOf({"★3コンプリート報酬", "x2"}));
  driver->TapWhenReady("GoldVideoAd/Skip");
  ExpectRetryQuestion();
  driver->Back();
  driver->TapWhenReady("ConfirmDialog/Background/Buttons/Cancel");
  driver->WaitScene("Title");
}

TEST_F(ResultTest, ALossCanBeRestartedOrLeft) {
  game().OnGameOver();
  driver->TapWhenReady("RestartButton");
  WaitForNewBattle();
  EXPECT_TRUE(UIManager::instance()->enableBackKey);

  // Set to true beforehand, so that the false found at the end proves that leaving a loss resets
  // it.
  GameDataManager::instance()->showQuestSelectPage = true;
  game().OnGameOver();
  driver->Wait("Result/LOSE");
  for (const char* part : {"WIN", "Stars", "TimeFrame"}) EXPECT_FALSE(driver->IsActive(part)) << part;
  driver->TapWhenReady(NEXT);
  driver->Get<Button>(NEXT).onClick();  // There is no step left for a second press.
  EXPECT_FALSE(GameDataManager::instance()->showQuestSelectPage);
  driver->WaitScene("Title");
}

TEST_F(ResultTest, ARetryFightsTheSameQuestAgain) {
  ResultData result = Win();
  result.isShowRetry = result.setShowQuestSelected = true;
  // ShowResult gets a copy, which leaves result.quest intact for the comparison below.
  ShowResult(result);
  driver->Tap(NEXT);
  Collect("GoldGet");
  driver->TapTextWhenReady("はい");
  WaitForNewBattle();
  EXPECT_EQ(GameDataManager::instance()->quest, result.quest);
  EXPECT_FALSE(GameDataManager::instance()->showQuestSelectPage);
}

TEST_F(ResultTest, TheWayOutLeadsThroughAStoryOnlyWhenOneIsDue) {
  struct Case {
    bool won, unread, alwaysShow;
    std::string winStory, shown;
  };
  // A win shows its story when that is unread or the option is on, and when the quest has one: the
  // fourth case has both flags but an empty name, so nothing is shown. The loss is unread and
  // shows "rout", not "feast".
  for (const Case& c : {Case{true, true, false, "feast", "feast"},
                        {true, false, true, "feast", "feast"},
                        {true, false, false, "feast", ""},
                        {true, true, true, "", ""},
                        {false, true, false, "feast", "rout"}}) {
    SCOPED_TRACE(fmt::format("won {}, unread {}, always {}", c.won, c.unread, c.alwaysShow));
    SetUp();
    quest().win_story = c.winStory;
    quest().lose_story = "rout";
    OptionData::SetAlwaysShowStory(c.alwaysShow);
    ResultData result = Win();
    result.isWin = c.won;
    result.isShowStory = c.unread;
    ShowResult(result);
    driver->Tap(NEXT);
    if (c.won) Collect("GoldGet");

    const auto run = GameDataManager::instance();
    EXPECT_EQ(run->storyFile, c.shown);
    // With a story due, moveType tells the story scene to go on to the title rather than to a
    // battle.
    EXPECT_EQ(run->moveType == MoveType::Title, !c.shown.empty());
    EXPECT_EQ(driver->Wait("Preloader").scene().name(),
              c.shown.empty() ? "Title_LoadingScene" : "Story_LoadingScene");
  }
}

TEST_F(ResultTest, AWatchedVideoIsSavedBeforeItIsAnnounced) {
  const UserData saved = UserData::LoadSaveData();
  ReachOffer({.reward = VideoAdRewardType::Gold, .value = 5000});
  driver->TapWhenReady("GoldVideoAd/Watch");
  EXPECT_EQ(MusicVolume(), 0);
  driver->WaitText("5000 GOLD獲得しました!");
  EXPECT_EQ(MusicVolume(), OptionData::GetBGMVolume());
  // Read from storage while the message is still open, so the reward was saved before it was
  // announced. The 1234 gold of Win is merely displayed and does not enter the sum.
  EXPECT_EQ(UserData::LoadSaveData().gold(), saved.gold() + 5000);
  driver->TapTextWhenReady("はい");
  ExpectRetryQuestion();
  EXPECT_EQ(wallet().gold(), saved.gold() + 5000) << "paid once";

  driver->TapTextWhenReady("はい");
  WaitForNewBattle();
  ReachOffer({.reward = VideoAdRewardType::Diamond, .value = 250});
  driver->TapWhenReady("DiamondVideoAd/Watch");
  driver->WaitText("ダイヤ250個獲得しました！");
  // Restarting with the message unanswered shows that the diamonds do not depend on the player
  // confirming it.
  Restart();
  driver->WaitScene("Title");
  EXPECT_EQ(wallet().diamond(), saved.diamond() + 250);
}

TEST_F(ResultTest, AVideoForEquipmentEndsOnTheEquipmentPage) {
  const RewardEquipment prize = Piece(2);
  ReachOffer({.reward = VideoAdRewardType::Equipment, .equipment = prize});
  driver->TapWhenReady("EquipmentVideoAd/Watch");
  driver->Wait("Pages/EquipmentGet");
  EXPECT_EQ(EquipmentModel::GetCachedTblEquipment(prize.equipment.id)->num, 2);
  EXPECT_THAT(Collect("EquipmentGet"), Contains("動画広告報酬"));
  ExpectRetryQuestion();
}

TEST_F(ResultTest, AVideoThatIsCutShortPaysNothing) {
  const std::int64_t gold = wallet().gold();
  ReachOffer({.reward = VideoAdRewardType::Gold, .value = 5000});
  driver->TapWhenReady("GoldVideoAd/Watch");
  driver->TapWhenReady("System/Advert/Skip");
  driver->WaitText(VIDEO_FAILED);
  EXPECT_EQ(MusicVolume(), OptionData::GetBGMVolume());
  driver->TapTextWhenReady("はい");
  ExpectRetryQuestion();
  EXPECT_EQ(wallet().gold(), gold);
}

TEST_F(ResultTest, AnOfferWhoseVideoHasGoneCanOnlyBePassedUp) {
  ReachOffer({});
  // The videos are withdrawn after the offer has appeared, so the tap on Watch finds none. The
  // exact list of buttons then proves that Watch can no longer be pressed.
  AdvertService::conditions().hasVideo = AdvertMediation::conditions().hasVideo = false;
  driver->TapWhenReady("GoldVideoAd/Watch");
  EXPECT_THAT(driver->Buttons(), ElementsAre("ResultCanvas/Pages/GoldVideoAd/Skip"));
  EXPECT_EQ(MusicVolume(), OptionData::GetBGMVolume());
}

TEST(SequentialActionControllerTest, StepsRunInTurnAndANextPastTheLastOnlySaysSo) {
  std::vector<std::string> log;
  struct Step final : ISequentialAction {
    Step(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void OnStart(ISequentialActionController&) override { log.push_back("start " + name); }
    void OnFinish() override { log.push_back("finish " + name); }
    std::vector<std::string>& log;
    std::string name;
  };
  SequentialActionController queue;
  queue.onFinishAllAction = [&log] { log.emplace_back("all done"); };
  queue.AddQueue(std::make_unique<Step>(log, "a"));
  queue.AddQueue(nullptr);
  queue.AddQueue(std::make_unique<Step>(log, "b"));
  // The first call starts a, the second finishes a and starts b, as the null entry takes no turn.
  // The third reports the end without calling OnFinish on b, and the fourth reports it once more.
  for (int i = 0; i < 4; ++i) queue.Next();
  EXPECT_THAT(log, ElementsAre("start a", "finish a", "start b", "all done", "all done"));
}

}  // namespace
