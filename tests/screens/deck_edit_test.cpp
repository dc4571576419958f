/*
 * Edits a deck through the editor page and checks the cards shown, the save button's label and the
 * stored deck. The tests share a collection of two units whose deck starts one card over the limit
 * of 15, so the expected counts follow from a few taps. A tap on a deck card puts one copy back
 * among the owned cards, and a tap on an owned card adds one to the deck. Nothing reaches the
 * stored deck until a save is accepted.
 */
#include <fmt/format.h>

#include "data/data_services2.h"
#include "engine/canvas/text.h"
#include "progression/cards/player_card_data_model.h"
#include "support/player.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Cards = PlayerCardDataModel;

class DeckEditTest : public PlayerTest {
 protected:
  static constexpr const char* SAVE = "DeckEdit/background/Save/Save";

  void SetUp() override {
    Start();
    ReachMap();
  }

  void OpenEditor() {
    OpenTab(Tab::Deck);
    driver->TapText("デッキ編集");
    WaitPage("DeckEdit");
  }

  // Leaves the player with two units, both in the first deck. `first` is the commoner and the dearer.
  void OwnTwoUnits() {
    const std::vector<MstUnit> units = Cards::GetAllMstUnit();
    // The pair must disagree on rarity and cost; otherwise sorting by cost could leave the cards
    // where they were and the sort test would prove nothing. The last matching pair is kept.
    for (const MstUnit& a : units) {
      for (const MstUnit& b : units) {
        if (a.rarity < b.rarity && a.cost > b.cost) std::tie(first, second) = std::pair(a.unit_id, b.unit_id);
      }
    }
    ASSERT_NE(first, 0);
    UserDB().DeleteAll<TblUserUnit>();
    // Twenty copies of the second unit and two of the first, which also carries the new mark.
    UserDB().InsertAll<TblUserUnit>({{second, 1, 20}, {first, 1, 2, true}});
    Cards::CacheUnitData(true);
    // 1 + 15 makes 16 cards, leaving 1 and 5 copies spare on the owned shelf.
    Cards::UpdateDeckData({{1, first, 1}, {1, second, 15}});
  }

  static std::string Card(const char* shelf, int place) {
    return fmt::format("Cards/{0}/Scroll View/Viewport/Content/Card_{1}/Card_{1}", shelf, place);
  }
  std::vector<std::string> Shelf(const char* name) const {
    return driver->Texts(fmt::format("Cards/{}/Scroll View", name));
  }
  std::string SaveLabel() const { return driver->Get<Text>(SAVE).text; }
  void Tap(const std::string& path, int times) {
    for (int i = 0; i < times; ++i) driver->Tap(path);
  }

  int first = 0, second = 0;
};

TEST_F(DeckEditTest, OnlyADeckOfTheRightSizeIsSaved) {
  OwnTwoUnits();
  const std::vector<TblUserDeck> before = Cards::GetDeck(1);
  OpenEditor();
  EXPECT_EQ(SaveLabel(), "デッキ保存(<color=#FF0000>16</color>/15)");
  EXPECT_THAT(Shelf("Owned"), ElementsAre("×1", "NEW", "×5"));
  const auto expect_refusal = [&] {
    driver->Tap(SAVE);
    driver->WaitText("デッキの枚数を15枚にしてください。");
    driver->TapTextWhenReady("はい");
    driver->WaitGone("Overlay/Dialog");
    EXPECT_EQ(Cards::GetDeck(1), before);
  };
  expect_refusal();

  // The last copy of the first unit leaves the list, and the second moves up.
  Tap(Card("Deck", 0), 2);
  EXPECT_THAT(Shelf("Deck"), ElementsAre("×14"));
  EXPECT_EQ(SaveLabel(), "デッキ保存(14/15)");
  expect_refusal();

  // Only two copies of the first unit exist, so the third tap changes nothing: 14 + 2 is 16, one
  // too many again.
  Tap(Card("Owned", 0), 3);
  EXPECT_THAT(Shelf("Deck"), ElementsAre("×14", "×2")) << "at the end, and no more than are owned";
  EXPECT_THAT(Shelf("Owned"), ElementsAre("×0", "NEW", "×6"));
  // The second unit now stands first in the deck, so this tap brings it to 13, and 13 + 2 is the
  // 15 that can be saved.
  driver->Tap(Card("Deck", 0));
  driver->Tap(SAVE);
  WaitPage("DeckSelect");
  EXPECT_THAT(driver->Texts("DeckSelect/Content/Cards"), UnorderedElementsAre("×13", "×2"));

  RestartToMap();
  EXPECT_THAT(Cards::GetDeck(1), UnorderedElementsAre(TblUserDeck{1, first, 2}, TblUserDeck{1, second, 13}));
  OpenEditor();
  EXPECT_THAT(Shelf("Owned"), ElementsAre("×0", "×7")) << "the new mark has been seen";
}

TEST_F(DeckEditTest, ReturningEditsTheDeckThatIsCurrentByThen) {
  OwnTwoUnits();
  Cards::UpdateDeckData({{2, second, 14}});
  const std::vector<TblUserDeck> deck_one = Cards::GetDeck(1);
  OpenEditor();
  // This change to deck 1 is never saved, so deck 1 must come out as it went in.
  driver->Tap(Card("Deck", 0));
  OpenTab(Tab::Deck);
  driver->TapText("デッキ2");
  driver->Back();
  WaitPage("DeckEdit");
  EXPECT_THAT(Shelf("Deck"), ElementsAre("×14"));

  // Deck 2 holds 14 cards, and this one completes it.
  driver->Tap(Card("Owned", 0));
  driver->Tap(SAVE);
  RestartToMap();
  EXPECT_EQ(Cards::GetDeck(1), deck_one);
  EXPECT_THAT(Cards::GetDeck(2), UnorderedElementsAre(TblUserDeck{2, first, 1}, TblUserDeck{2, second, 14}));
}

TEST_F(DeckEditTest, ANewOpeningKeepsTheCaptionsButNeitherTheOrderNorTheChanges) {
  OwnTwoUnits();
  OpenEditor();
  // The cheaper second unit moves to the front of both shelves.
  driver->Tap("DeckEdit/background/Tools/SortButton");
  EXPECT_THAT(Shelf("Deck"), ElementsAre("×15", "×1")) << "by cost";
  EXPECT_THAT(Shelf("Owned"), ElementsAre("×5", "×1", "NEW"));

  driver->Tap(Card("Deck", 0));
  driver->Tap("InfoButton");
  const auto life = [](int unit) { return std::to_string(Cards::LoadMstUnitLevelParameter(unit)->life); };
  EXPECT_THAT(Shelf("Deck"), ElementsAre("×14", life(second), "×1", life(first)));

  // Leaves without saving, so the count of 14 goes back to 15 and the first unit leads again,
  // while the life captions stay on.
  driver->Tap("DeckEdit/BackButton");
  OpenEditor();
  EXPECT_THAT(Shelf("Deck"), ElementsAre("×1", life(first), "×15", life(second)));
  EXPECT_FALSE(driver->IsActive("Owned/ScrollRight")) << "both cards are in sight";
}

}  // namespace
