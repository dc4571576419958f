/*
 * Walks the equipment pages by taps and checks what they show, what the model then holds and what
 * the worn pieces do in the card detail and in battle. The fixture gives the player three copies
 * of one piece and a single copy of another. Its helpers lead from the deck tab to the slots, from
 * there to the list for one slot, and back. OpenSlot and Equip need the slots page in front, so
 * OpenSlots comes before them. Tests compare the worn ids held by the model, so a choice that
 * exists on screen alone does not pass.
 */
#include <fmt/format.h>

#include "battle/skills/skill_manager.h"
#include "battle/skills/unit_parameter_skill_controller.h"
#include "data/data_services2.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "progression/cards/player_card_data_model.h"
#include "progression/equipment/equipment_model.h"
#include "support/player.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class EquipmentPagesTest : public PlayerTest {
 protected:
  static constexpr int RECRUIT = 7;
  static constexpr int SWORD_COPIES = 3;

  void SetUp() override {
    Start();
    ReachMap();
    EquipmentModel::SetEnableUseEquipment(true);
    // The loop does not stop at a match, so the last fitting entry wins. A piece with a skill is
    // taken as the purse before the sword's conditions are looked at, which keeps the two apart.
    for (const auto& [id, piece] : EquipmentModel::cacheMst()) {
      if (piece.skill_type != 0) {
        purse = piece;
      } else if (piece.effect_target_type == static_cast<int>(UnitType::Fighter) &&
                 piece.effect_type == static_cast<int>(ParameterType::Attack) &&
                 piece.calcuration_type == static_cast<int>(CalculationType::Add)) {
        sword = piece;
      }
    }
    EquipmentModel::InsertOrReplaceTblEquipment({sword, SWORD_COPIES});
    EquipmentModel::InsertOrReplaceTblEquipment({purse, 1});
  }

  void OpenSlots() {
    OpenTab(Tab::Deck);
    driver->TapText("軍備変更");
    WaitPage("EquipmentEdit");
  }

  void OpenSlot(int index) {
    driver->Tap(fmt::format("EquipmentEdit/Content/Slots/Slot{}", index));
    WaitPage("EquipmentSelect");
  }

  void Equip(int index, const MstEquipment& piece) {
    OpenSlot(index);
    driver->Tap(Tile(piece));
    driver->TapText("決定");
    WaitPage("EquipmentEdit");
  }

  static std::string Tile(const MstEquipment& piece) { return fmt::format("Content/Equipment_{}", piece.id); }
  bool IsSelected(const MstEquipment& piece) const { return driver->IsActive(Tile(piece) + "/Selected"); }

  // Gives the ids in slot order, with 0 for an empty slot, so a comparison checks the position of
  // a piece as well as its presence.
  static std::vector<int> Worn() {
    std::vector<int> ids;
    for (const auto& slot : EquipmentModel::GetEquipmentsAreEquippedWith(1)) ids.push_back(slot.equipment_id);
    return ids;
  }

  // One that adds to the attack of fighters, and one that acts on coins.
  MstEquipment sword, purse;
};

TEST_F(EquipmentPagesTest, AnEquippedPieceCountsInTheCardDetailAndInBattle) {
  PlayerCardDataModel::UpdateDeckData({{1, RECRUIT, 3}});
  OpenSlots();
  // Six slots with the same text mean that nothing is worn at the start.
  EXPECT_EQ(std::ranges::count(driver->Texts("EquipmentEdit"), "装備していません"), 6);
  Equip(4, sword);
  Equip(0, purse);
  EXPECT_THAT(driver->Texts("Slots/Slot4"), ElementsAre(EquipmentModel::GetName(sword.id, SWORD_COPIES),
                                                        EquipmentModel::GetExplanation(sword, SWORD_COPIES)));
  // One image stands for one step of rarity, so a piece of rarity 3 must show three.
  EXPECT_EQ(driver->Find("Slot0/Lines/Stars").GetAllInChildren<Image>().size(), purse.rarity);

  // The restart makes the checks below depend on what was stored, not on what the pages still
  // held.
  RestartToMap();
  EXPECT_THAT(Worn(), ElementsAre(purse.id, 0, 0, 0, sword.id, 0));
  OpenTab(Tab::Deck);
  driver->TapText("デッキ編集");
  WaitPage("DeckEdit");
  driver->Hold(1.2, "Deck/Scroll View/Viewport/Content/Card_0/Card_0");
  driver->Wait("Overlay/CardDetail");
  const float bonus = sword.ValueWith(SWORD_COPIES);
  // The tolerance of just under 1 allows for a label without the fraction: a bonus of 12.7 shown
  // as 12 is 0.7 off and passes.
  EXPECT_NEAR(std::stof(driver->Get<Text>("Parameter/UnitAttack/Bonus").text), bonus, 0.99f);
  driver->Back();
  EXPECT_TRUE(driver->Shows("デッキ保存(3/15)")) << "a long press is no tap";

  OpenTab(Tab::Quest);
  ChooseQuest(FIRST_QUEST);
  driver->Tap(BATTLE_BUTTON);
  SkipStoryTo("Card");
  driver->Seconds(4);
  const auto& skills = SkillManager::instance()->equipments.items();
  ASSERT_EQ(skills.size(), 2);
  // The purse sits in slot 0 and the sword in slot 4, so the sword's skill is expected last. Its
  // value must equal the bonus for three copies, not for one.
  EXPECT_FLOAT_EQ(skills.back()->value, bonus);
}

TEST_F(EquipmentPagesTest, APieceStandsInOneSlotAndOnlyThePagesButtonsStoreAChoice) {
  OpenSlots();
  Equip(0, sword);
  OpenSlot(1);
  // The sword is worn in slot 0, so the list for slot 1 shows it but does not let it be taken.
  EXPECT_FALSE(driver->CanTap(Tile(sword)));
  driver->Tap(Tile(purse));
  driver->Back();
  EXPECT_THAT(Worn(), ElementsAre(sword.id, 0, 0, 0, 0, 0));

  OpenSlot(0);
  EXPECT_TRUE(IsSelected(sword));
  driver->Tap(Tile(purse));
  EXPECT_FALSE(IsSelected(sword));
  EXPECT_TRUE(IsSelected(purse));
  EXPECT_THAT(driver->Texts("Content/Choice"), Contains(EquipmentModel::GetName(purse.id)));
  // A second tap on the selected tile takes the choice back. The page's own back button then
  // stores that empty choice, and slot 0 goes from the sword to 0, whereas the device's back key
  // above stored nothing.
  driver->Tap(Tile(purse));
  EXPECT_THAT(driver->Texts("Content/Choice/Name"), IsEmpty());
  driver->Tap("EquipmentSelect/BackButton");
  EXPECT_THAT(Worn(), ElementsAre(0, 0, 0, 0, 0, 0));
  EXPECT_THAT(driver->Texts("Slots/Slot0"), Contains("装備していません"));
}

TEST_F(EquipmentPagesTest, ReturningToTheChoiceShowsTheSlotAsItIsStoredByThen) {
  OpenSlots();
  OpenSlot(0);
  // Entering through the tab again leaves the first selection page in the history, opened while
  // slot 0 was still empty. The two steps back below lead to it.
  OpenSlots();
  Equip(1, purse);
  Equip(0, sword);
  driver->Back();
  driver->Back();
  WaitPage("EquipmentSelect");
  EXPECT_TRUE(IsSelected(sword));
  EXPECT_FALSE(driver->CanTap(Tile(purse)));
  // This button stores the page's choice. Had the page kept the empty choice it was opened with,
  // the sword would be lost here.
  driver->Tap("EquipmentSelect/BackButton");
  EXPECT_THAT(Worn(), ElementsAre(sword.id, purse.id, 0, 0, 0, 0));
}

}  // namespace
