/*
 * Opens a closed event with red diamonds, wins its first quest and checks that both outlast a
 * restart. The purchase is tried first with one diamond too few and then with the exact price, so
 * both sides of the limit are covered. The battle is ended by a direct call to the game manager,
 * after which the test taps its way back to the menus.
 */
#include <fmt/format.h>

#include "battle/game_manager.h"
#include "data/user_data.h"
#include "engine/canvas/text.h"
#include "platform/outside/advert_mediation.h"
#include "progression/quests/event_quest_model.h"
#include "support/player.h"

namespace {

using EventSelectTest = PlayerTest;

TEST_F(EventSelectTest, AnEventIsOpenedForRedDiamondsAndItsQuestIsWon) {
  ReachMap();
  UnlockEvents();
  const std::vector<MstEvent> events = EventQuestModel::GetOpenEvent();
  // Finds the first event whose is_open is false. Its position also names its view: the third
  // event in the list is View_2. The reference taken below points into the vector, which therefore
  // has to outlive it.
  const auto closed = std::ranges::find(events, false, &MstEvent::is_open);
  ASSERT_NE(closed, events.end());
  const MstEvent& event = *closed;
  const std::string actions = fmt::format("View_{}/Panel/Side/Actions/", closed - events.begin());
  const auto open_page = [&] {
    OpenTab(Tab::Event);
    driver->ScrollIntoView(actions + "EnterButton");
  };
  // Waiting for the dialog to go keeps the next tap from landing on it.
  const auto answer = [&](const char* label) {
    driver->TapTextWhenReady(label);
    driver->WaitGone("Overlay/ConfirmDialog");
  };

  SetBalances(0, 0, event.diamond_num - 1);
  open_page();
  EXPECT_FALSE(driver->CanTap(actions + "EnterButton"));
  driver->Tap(actions + "DiamondButton");
  driver->WaitText(fmt::format("赤ダイヤ{}を消費して新たなクエストを解放しますか？", event.diamond_num));
  driver->Seconds(1);
  EXPECT_FALSE(driver->CanTap("ConfirmDialog/Background/Buttons/OK"));
  answer("いいえ");
  EXPECT_FALSE(EventQuestModel::IsOpendEvent(event.event_id));

  // The exact price is enough and leaves 0, which is read again after the restart.
  SetBalances(0, 0, event.diamond_num);
  driver->Tap(actions + "DiamondButton");
  answer("購入する");
  EXPECT_TRUE(driver->CanTap(actions + "EnterButton"));
  EXPECT_FALSE(driver->IsActive(actions + "DiamondButton"));

  RestartToMap();
  EXPECT_EQ(UserData::CreateInstance().redDiamond(), 0);
  open_page();
  driver->Tap(actions + "EnterButton");
  ChooseRow(0);
  driver->Tap(BATTLE_BUTTON);
  SkipStoryTo("Card");
  // With no video at either source, the way from the victory to the menus cannot lead through one.
  AdvertService::conditions().hasVideo = AdvertMediation::conditions().hasVideo = false;
  GameManager::instance()->OnGameClear();
  // The condition also acts: at each poll it taps the buttons that lead onwards, until the scene
  // is the title.
  driver->WaitUntil("the menus", [&] {
    for (const std::string& button : driver->Buttons()) {
      if (button.ends_with("NextButton")) driver->Tap(button);
    }
    return driver->SceneName() == "Title";
  });

  WaitPage("EventSelect");
  EXPECT_EQ(driver->Get<Text>("EventSelect/QuestSelectView/Side/Panel/Title").text, event.titleText());
  EXPECT_TRUE(driver->IsActive("item_1/Quest")) << "the next quest";
  driver->TapText("もどる");
  EXPECT_FALSE(driver->IsActive("QuestSelectView"));

  RestartToMap();
  // Read after a restart, so a clear status other than 0 shows that the victory was stored.
  EXPECT_NE(EventQuestModel::GetOpenQuest(event, Difficulty::Normal).front()->clear_status, 0);
}

}  // namespace
