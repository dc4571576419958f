/*
 * Checks the deck selection page, the card view it uses and the choice of scene when a quest
 * starts. Decks and equipment are written through the models and the database, then compared with
 * what the page draws, also after a restart or a return from another tab. The card view is built
 * by hand on an existing page, so its bindings can be tested alone. The quest cases run in one
 * session and go back to the title scene after each start.
 */
#include "app/base/game_data_manager.h"
#include "app/base/option_data.h"
#include "app/base/scene_loader.h"
#include "data/assets/unit_data_cache_store.h"
#include "engine/scene/scenes.h"
#include "progression/cards/player_card_data_model.h"
#include "progression/equipment/equipment_model.h"
#include "progression/quests/quest_family.h"
#include "scenes/title/unit_card.h"
#include "support/player.h"

namespace {

using testing::ElementsAre;

class DeckSelectTest : public PlayerTest {
 protected:
  void SetUp() override {
    Start();
    ReachMap();
  }

  // For each child of the row, whether the image at the path below it shows.
  std::vector<bool> Lit(const char* row, const char* image) const {
    std::vector<bool> lit;
    // Reads whether the image component is enabled, so the result follows the order of the row's
    // children.
    for (SceneObject& child : driver->Find(row).children())
      lit.push_back(child.Find(image)->Get<Image>()->enabled());
    return lit;
  }
};

TEST_F(DeckSelectTest, ChoosingADeckShowsItsCardsAndEquipmentAndLasts) {
  const std::vector<TblUserDeck> starter = PlayerCardDataModel::GetAllDeck().at(3);
  // The rows are written in the reverse of the starter order, yet the page is expected to show 8
  // before 12, so the order shown does not come from the order of writing.
  PlayerCardDataModel::UpdateDeckData({{3, starter.back().unit_id, 12}, {3, starter.front().unit_id, 8}});
  const int piece = EquipmentModel::cacheMst().begin()->first;
  for (const int slot : {0, 3}) UserDB().InsertOrReplace(TblUserDeckEquipment{3, slot, piece});

  OpenTab(Tab::Deck);
  EXPECT_FALSE(driver->IsActive(BATTLE_BUTTON));
  EXPECT_EQ(driver->Texts("DeckSelect/Content/Cards").size(), starter.size());
  EXPECT_TRUE(driver->IsActive("Equipment/Lock"));
  EXPECT_FALSE(driver->CanTap("Equipment/EditButton"));

  // Slots 0 and 3 are already filled, but the edit button stays locked until equipment is enabled.
  // Choosing the deck afterwards redraws the page with the lock lifted.
  EquipmentModel::SetEnableUseEquipment(true);
  driver->TapText("デッキ3");
  EXPECT_THAT(driver->Texts("DeckSelect/Content/Cards"), ElementsAre("×8", "×12"));
  EXPECT_EQ(driver->Get<UnitCardView>("Card_0").card->sprite,
            UnitDataCacheStore::cardCache().at(starter.front().unit_id));
  EXPECT_THAT(Lit("Equipment/Slots", "Icon"), ElementsAre(true, false, false, true, false, false));
  EXPECT_TRUE(driver->CanTap("Equipment/EditButton"));

  RestartToMap();
  OpenTab(Tab::Deck);
  EXPECT_THAT(Lit("Content/Decks", "DeckSelect"), ElementsAre(false, false, true, false, false));

  OpenTab(Tab::Quest);
  // An update replaces the whole deck: the 12 copies of the other unit are gone and only "×20"
  // remains.
  PlayerCardDataModel::UpdateDeckData({{3, starter.front().unit_id, 20}});
  driver->Back();
  EXPECT_THAT(driver->Texts("DeckSelect/Content/Cards"), ElementsAre("×20"))
      << "a return reads the decks again";
}

TEST_F(DeckSelectTest, ACardAnswersOnlyToItsLatestBindingAndItsCaptionCycles) {
  SceneObject& page = driver->Find("Pages/NewStageQuestSelect");
  UnitCardView& card = unit_card::AddFace(theme::Node(page, "Card", theme::Sized({})));
  unit_card::AddLevel(card);
  unit_card::AddButton(card);
  ToggleUnitCardInfo& caption = unit_card::AddCaption(card);
  unit_card::CaptionButton(page, theme::At(anchor::RIGHT, {0, 0}, {200, 56}))
      .onChangeUnitCardInfoType.Subscribe(
          [&](ToggleUnitCardInfo::Type type) { caption.UpdateView(type, 300, 12, 4); });

  std::vector<int> clicked;
  TblUserUnit unit = PlayerCardDataModel::LoadHaveCards().front();
  // Binds the same card twice, at levels 1 and 2, and leaves the unit at level 3. The tap must
  // report 2 alone: a 1 would mean the earlier callback survived, and a 3 that the card followed
  // the variable after binding.
  for (unit.unit_level = 1; unit.unit_level <= 2; ++unit.unit_level) {
    card.UpdateView(unit, [&](const TblUserUnit& item) { clicked.push_back(item.unit_level); });
  }
  driver->Tap(card.object());
  // An empty callback must remove the previous one, while the level label still moves on to 3.
  card.UpdateView(unit, nullptr);
  driver->Tap(card.object());
  EXPECT_THAT(clicked, ElementsAre(2));
  EXPECT_EQ(card.level->text, "Lv:3");

  std::vector<std::string> steps;
  // Four taps make one full cycle. The last step hides the caption, so only the button's own text
  // is recorded.
  for (int i = 0; i < 4; ++i) {
    driver->Tap("InfoButton");
    steps.push_back(driver->Texts("InfoButton").at(0) +
                    (driver->IsActive("Card/Caption") ? caption.text->text : ""));
  }
  EXPECT_THAT(steps, ElementsAre("LIFE300", "攻撃力12", "レベルLv4", "表示なし"));
}

// The scenes that a start leads to are empty here, so that each case is quick.
class QuestStartTest : public PlayerTest {
 protected:
  // Set in the constructor so that the scenes are known before the test body brings the game up.
  QuestStartTest() {
    options.registerMore = [] {
      for (const char* name : {"Story", "Story_LoadingScene", "Card", "Card_LoadingScene"})
        Scenes::Register(name, [](Scene&) {});
    };
  }
};

TEST_F(QuestStartTest, TheOpeningStoryPlaysBeforeAFirstAttemptOrWhenAlwaysWanted) {
  struct Case {
    const char* story;
    bool cleared, read, always;
    const char* scene;
  };
  ReachMap();
  // A story plays if the quest names one and either the option is on or the quest is both
  // uncleared and unread. The last case shows that the option cannot play a story that does not
  // exist.
  for (const Case& c : {Case{"opening", false, false, false, "Story"},
                        {"opening", false, true, false, "Card"},
                        {"opening", true, false, false, "Card"},
                        {"opening", true, true, true, "Story"},
                        {"", false, false, true, "Card"}}) {
    SCOPED_TRACE(testing::Message() << c.story << c.cleared << c.read << c.always);
    TblQuest row = MainQuests::FindRow(FIRST_QUEST).value();
    row.mst()->start_story = c.story;
    row.clear_status = c.cleared;
    row.quest_best_time().pre_quest_story_read = c.read;
    row.Save();
    OptionData::SetAlwaysShowStory(c.always);
    GameDataManager& run = *GameDataManager::instance();
    // Reset to a value other than Battle, so that a result from the previous case cannot pass for
    // one set by this start.
    run.moveType = MoveType::Title;

    ChooseQuest(FIRST_QUEST);
    driver->Tap(BATTLE_BUTTON);
    driver->WaitScene(c.scene);
    // The story's name is recorded even when the story is skipped.
    EXPECT_EQ(run.storyFile, c.story);
    EXPECT_EQ(run.moveType == MoveType::Battle, c.scene == std::string("Story"));
    // Returns to the quest page, where the next case makes its choice.
    SceneLoader::instance()->LoadScene("Title", false);
    driver->WaitScene("Title");
    WaitPage("NewStageQuestSelect");
  }
}

}  // namespace
