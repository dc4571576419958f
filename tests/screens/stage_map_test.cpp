/*
 * Checks the stage map: which pins, tabs and entries progress opens, how quest lists show and
 * choose their rows, and which prompts appear over the map. The fixture starts at the map of a
 * fresh player; tests then write progress, balances or settings directly and open the quest tab
 * again, return from a battle or restart so that the page takes them up. A restart also proves
 * that something was stored and not just kept in memory. GameDataManager carries the chosen quest
 * and the request to reopen a list from one scene to the next.
 */
#include <fmt/format.h>

#include "app/base/game_data_manager.h"
#include "app/base/scene_loader.h"
#include "data/user_data.h"
#include "platform/device.h"
#include "platform/outside/game_service.h"
#include "platform/preference_store.h"
#include "progression/quests/quest_family.h"
#include "progression/quests/stage_quest_model.h"
#include "progression/reset_reward.h"
#include "screens/quest_list/quest_list_item_view.h"
#include "screens/stage_map/additional_quest_button.h"
#include "services/rate_my_app.h"
#include "services/remote_config_constants.h"
#include "support/failing_store.h"
#include "support/player.h"
#include "ui/widgets/lockable_button.h"

namespace {

using testing::ElementsAre;
using enum LockableButton::State;

class StageMapTest : public PlayerTest {
 protected:
  void SetUp() override {
    Start();
    ReachMap();
  }

  // The stage's boss quest marks how far to clear. A stage without one has no first element, so
  // at(0) fails instead of clearing the wrong quests.
  static void ClearStage(int stage_id) {
    ClearThrough(stage_id, MasterDB()
                               .Table<MstQuest>()
                               .Where(&MstQuest::stage_id, stage_id)
                               .Where(&MstQuest::is_boss, true)
                               .ToList()
                               .at(0)
                               .quest_id);
  }

  // The states follow the order of the tabs, with Normal first and Hard second.
  std::vector<LockableButton::State> TabStates() const {
    std::vector<LockableButton::State> states;
    for (const auto& tab : driver->Find("QuestSelectView/Tabs").GetAllInChildren<LockableButton>())
      states.push_back(tab->state());
    return states;
  }

  // Quest and request are stored before the scene loads, since the map reads them when it opens.
  // The extra frames give the list time to reopen, so a check that it stayed closed does not come
  // too early.
  void ReturnFromBattle(std::shared_ptr<IMstQuest> quest, bool reopen) {
    GameDataManager::instance()->quest = std::move(quest);
    GameDataManager::instance()->showQuestSelectPage = reopen;
    SceneLoader::instance()->LoadScene("Title", true);
    driver->WaitScene("Title");
    WaitPage("NewStageQuestSelect");
    driver->Frames(2);
  }

  static UserData& wallet() { return UserData::CreateInstance(); }
};

TEST_F(StageMapTest, PinsAndEntriesComeWithProgressAndTheMapOpensAtTheNewest) {
  EXPECT_THAT(driver->Texts("Stages"), ElementsAre("1", StageQuestModel::GetStage(0)->titleText()));
  EXPECT_THAT(driver->Texts("Entries"), ElementsAre("ランキング"));

  ClearStage(0);
  OpenTab(Tab::Quest);
  // Clearing stage 0 opens the next pin and no more. After stage 7 the map opens at stage 8, with
  // the first pin out of reach.
  EXPECT_TRUE(driver->CanTap("Stages/Stage1"));
  EXPECT_FALSE(driver->IsActive("Stages/Stage2"));
  EXPECT_THAT(driver->Texts("Entries"), ElementsAre("曜日限定", "拠点強化", "軍備購入", "ランキング"));

  ClearStage(7);
  RestartToMap();
  EXPECT_TRUE(driver->CanTap("Stages/Stage8"));
  EXPECT_FALSE(driver->CanTap("Stages/Stage0"));
}

TEST_F(StageMapTest, ARowShowsItsQuestsTimesAndStars) {
  TblQuest row = MainQuests::FindRow(FIRST_QUEST).value();
  row.clear_status = static_cast<int>(ClearStatus::Cleared | ClearStatus::ClearTargetTime);
  row.set_best_time(83.456f);
  row.Save();
  // The key holds stage, quest and difficulty, so this opens the second quest of stage 0. It has
  // no record yet, hence the zero time and the dark stars.
  MainQuests::Open({0, 2, 0});

  OpenStage(0);
  EXPECT_THAT(TabStates(), ElementsAre(Selected, Locked, Locked));
  const auto shown = [&](const char* name) {
    const auto& view = driver->Get<QuestListItemView>(name);
    return std::tuple(view.title->text, view.bestTime->text, view.stars[0]->interactable,
                      view.stars[1]->interactable, view.stars[2]->interactable);
  };
  EXPECT_EQ(shown("item_0"), std::tuple(row.mst()->GetTitleText(), "01'23\"45", true, false, true));
  EXPECT_EQ(shown("item_1"),
            std::tuple(MainQuests::GetQuest({0, 2, 0})->GetTitleText(), "00'00\"00", false, false, false));

  // A single Back closes the list even though a row was chosen, so a choice adds no step to the
  // way back.
  ChooseRow(1);
  driver->Back();
  EXPECT_FALSE(driver->IsActive("QuestSelectView"));
  EXPECT_TRUE(driver->CanTap("Stages/Stage0"));
}

TEST_F(StageMapTest, ALongListOpensAtItsEndAndARecycledRowLeadsToItsOwnQuest) {
  ClearStage(0);
  const QuestList quests = StageQuestModel::GetOpenQuests(0).at(QuestDifficulty::Normal);
  OpenStage(0);
  EXPECT_TRUE(driver->Shows(quests.back()->mst()->GetTitleText()));
  // Without this check a list short enough to show whole would pass as well.
  EXPECT_FALSE(driver->Shows(quests.front()->mst()->GetTitleText()));

  // Row 1 lies near the top while the list stands at its end, so a view that showed another quest
  // before may serve it. The pointers are compared, which means the very same quest object and not
  // an equal one.
  ChooseRow(1);
  driver->Tap(BATTLE_BUTTON);
  EXPECT_EQ(GameDataManager::instance()->quest, quests[1]->mst());
}

TEST_F(StageMapTest, AReturnFromBattleReopensOnlyAMainStageAndOnlyWhenAsked) {
  ClearStage(0);
  // Difficulty 1 is Hard, so the second tab must be selected, not the first.
  const auto hard = MainQuests::GetQuest({0, 1, 1});
  ReturnFromBattle(hard, true);
  EXPECT_THAT(TabStates(), ElementsAre(NotSelected, Selected, Locked));
  EXPECT_FALSE(driver->IsActive("item_1")) << "Hard has only its first quest open";
  OpenTab(Tab::Quest);
  EXPECT_FALSE(driver->IsActive("QuestSelectView")) << "the request is used up";

  ReturnFromBattle(hard, false);
  EXPECT_FALSE(driver->IsActive("QuestSelectView"));
  // A daily quest belongs to no stage on the map, so even a request to reopen has no effect.
  ReturnFromBattle(DailyQuests::GetQuest({0, 1, 0}), true);
  EXPECT_FALSE(driver->IsActive("QuestSelectView"));
}

TEST_F(StageMapTest, TheWeekdayEntryListsTodaysQuests) {
  // The weekday is the first part of a daily quest's key, so the test relies on the game's day
  // being a Wednesday.
  constexpr int WEDNESDAY = 3;
  ClearStage(0);
  OpenTab(Tab::Quest);
  driver->TapText("曜日限定");
  ChooseRow(0);
  driver->Tap(BATTLE_BUTTON);
  EXPECT_EQ(GameDataManager::instance()->quest, DailyQuests::GetQuest({WEDNESDAY, 1, 0}));
}

TEST_F(StageMapTest, TheLastQuestsBonusIsOfferedUntilTakenAndPaidOnce) {
  GameConfig::LastQuestClearBonus::SetGetBonus(GameConfig::LastQuestClearBonus::AVAILABLE);
  OpenTab(Tab::Quest);
  driver->WaitText("クエストを全てクリアしたので");
  // Back puts the offer off without refusing it: nothing is paid, and opening the tab again brings
  // it back.
  driver->Back();
  EXPECT_EQ(wallet().redDiamond(), 0);

  OpenTab(Tab::Quest);
  driver->TapTextWhenReady("はい");
  RestartToMap();
  EXPECT_FALSE(driver->IsActive("Overlay/Dialog"));
  EXPECT_EQ(wallet().redDiamond(), GameDataManager::instance()->config.lastQuestClearBonus.diamondNum);
}

TEST_F(StageMapTest, ABonusThatCannotBeStoredIsNotOfferedAgainInThatRun) {
  GameConfig::LastQuestClearBonus::SetGetBonus(GameConfig::LastQuestClearBonus::AVAILABLE);
  {
    // Saving fails while this object lives. The block ends before the restart, so from then on the
    // bonus can be stored.
    const FullDisk full;
    OpenTab(Tab::Quest);
    driver->TapTextWhenReady("はい");
    driver->WaitText("保存できませんでした");
    // The failed save is expected, so its faults are taken off the list here.
    Faults::Take();
    driver->TapWhenReady(STORAGE_NOTICE_OK);
    driver->Seconds(1);
    OpenTab(Tab::Quest);
    driver->Seconds(1);
    EXPECT_FALSE(driver->Shows("クエストを全てクリアしたので"));
  }
  RestartToMap();
  // The offer is back because the failed attempt left no trace in storage. The second restart then
  // proves that it was paid once.
  driver->TapTextWhenReady("はい");
  RestartToMap();
  EXPECT_EQ(wallet().redDiamond(), GameDataManager::instance()->config.lastQuestClearBonus.diamondNum);
}

TEST_F(StageMapTest, TheReviewPromptComesOnce) {
  const auto [stage_id, quest_id] = GameDataManager::instance()->config.rateMyAppQuest;
  ClearThrough(stage_id, quest_id);
  // Clearing the quest leaves the prompt due only if this key is absent, so it is removed before
  // the return.
  PreferenceStore::DeleteKey(RateMyApp::QUEST_PREF_KEY);
  ReturnFromBattle(MainQuests::GetQuest({stage_id, quest_id, 0}), false);
  // The open prompt covers the map, so an entry below it cannot be tapped. That tells whether the
  // prompt is there.
  EXPECT_FALSE(driver->CanTap("Entries/Ranking"));
  driver->Back();
  OpenTab(Tab::Quest);
  EXPECT_TRUE(driver->CanTap("Entries/Ranking"));
}

TEST_F(StageMapTest, AResetPaysWhatItPromisedAndLeavesNoWayBackToAnOldQuest) {
  const QuestKey point = GameConfig::RESET_POINT_QUEST.key();
  // Stops one quest short of the reset point, to show that the entry is still missing. Winning
  // that last quest brings it.
  ClearThrough(point.group, point.quest_id - 1);
  OpenTab(Tab::Quest);
  EXPECT_FALSE(driver->IsActive("Entries/Reset"));
  SettleWin(point);
  // Leaves a chosen quest behind, so that the Back after the reset would reveal it if anything
  // still led there.
  ChooseQuest(point);
  GameService::SignIn();
  driver->TapWhenReady("System/SignIn/OK");
  GameConfig::LastQuestClearBonus::SetGetBonus(GameConfig::LastQuestClearBonus::TAKEN);
  // Three different sums show what becomes of each: gold is replaced by the initial amount, 2
  // diamonds become 252, and 3 red diamonds grow by the estimate.
  SetBalances(1, 2, 3);
  OpenTab(Tab::Quest);

  driver->TapText("リセット");
  driver->TapTextWhenReady("やめる");
  EXPECT_EQ(ResetReward::GetResetNum(), 0);
  // Has to be read before the reset, which removes the progress that it is worked out from.
  const std::int64_t red = ResetReward::EstimateGetDiamondNum();
  driver->TapTextWhenReady("リセット");
  driver->WaitText(fmt::format("GOLD\nダイヤ  250個\n赤ダイヤ  {}個", red));
  driver->TapTextWhenReady("リセットする");
  driver->WaitText("リセットが完了し");
  driver->TapTextWhenReady("OK");
  driver->WaitGone("Overlay/Dialog");
  EXPECT_FALSE(driver->IsActive("Entries/Reset"));
  EXPECT_FALSE(driver->IsActive("Stages/Stage1"));
  EXPECT_TRUE(driver->CanTap("Stages/Stage0"));
  driver->Back();
  EXPECT_TRUE(driver->Shows("アプリケーションを終了しますか？"));

  RestartToMap();
  EXPECT_EQ(std::tuple(wallet().gold(), wallet().diamond(), wallet().redDiamond()),
            std::tuple(ResetReward::GetResetInitialGold(), 252, 3 + red));
  EXPECT_FALSE(GameConfig::LastQuestClearBonus::HasGetBonus());
  EXPECT_THAT(GameService::BestScores("RESETNUM"),
              ElementsAre(testing::Field(&GameService::Score::value, 1)));
}

TEST_F(StageMapTest, TheEventTabStaysLockedWhoeverEnablesIt) {
  // Enables the button directly, past its lock. One frame later the lock must have disabled it
  // again.
  driver->Get<Button>("Footer/Btn1").interactable = true;
  driver->Frames();
  EXPECT_FALSE(driver->CanTap("Footer/Btn1"));
  EXPECT_TRUE(driver->IsActive("Footer/Btn1/Lock"));

  UnlockEvents();
  RestartToMap();
  EXPECT_TRUE(driver->CanTap("Footer/Btn1"));
  EXPECT_FALSE(driver->IsActive("Footer/Btn1/Lock"));
}

TEST_F(StageMapTest, TheOperatorOpensTheEventTabFromAVersionOn) {
  struct Case {
    bool used;
    std::string version;
    bool open;
  };
  const std::string own(Device::APP_VERSION);
  // A version at or below the running one opens the tab. A higher one, one that cannot be read, or
  // the switch turned off keeps it closed. The cases reuse one button, so the third also proves
  // that an open tab closes again.
  for (const Case& c : {Case{true, own, true},
                        {true, "0.9.9", true},
                        {true, "9.0.0", false},
                        {true, "soon", false},
                        {false, own, false}}) {
    RemoteConfig::SetDefaults({{RemoteConfigConstants::USE_REMOTE_CONFIG_OPEN_ADDITIONAL_QUEST, c.used},
                               {RemoteConfigConstants::OPEN_ADDITIONAL_QUEST_VERSION, c.version}});
    driver->Get<AdditionalQuestButton>("Footer/Btn1").CheckOpenAdditionalQuest();
    EXPECT_EQ(driver->CanTap("Footer/Btn1"), c.open) << c.version;
  }
}

TEST_F(StageMapTest, ALeaderboardOpensOnlyAfterASignIn) {
  driver->TapText("ランキング");
  driver->TapTextWhenReady("最高所持ゴールド");
  driver->TapWhenReady("System/SignIn/Cancel");
  driver->WaitText("アカウント・ネットワークを確認して");
  EXPECT_FALSE(driver->IsActive("System/Leaderboard"));
  driver->TapTextWhenReady("はい");

  // The refusal is not remembered: the same entry asks for the sign-in again. Once that is given,
  // the next leaderboard opens without asking.
  driver->TapTextWhenReady("最高所持ゴールド");
  driver->TapWhenReady("System/SignIn/OK");
  driver->TapWhenReady("System/Leaderboard/Close");
  driver->TapTextWhenReady("ハード");
  driver->WaitText("合計タイム（ハード）");
  driver->TapWhenReady("System/Leaderboard/Close");

  // The service goes away while the page is open, so the entry can still be tapped and answers
  // with a message. The entry disappears when the map is next loaded.
  GameService::conditions().available = false;
  driver->TapTextWhenReady("ハード");
  driver->WaitText("ランキング機能は利用できません");
  ReturnFromBattle(MainQuests::GetQuest(FIRST_QUEST), false);
  EXPECT_FALSE(driver->IsActive("Entries/Ranking"));
}

}  // namespace
