/*
 * Builds two menu pages: one lists the equipment slots of a deck, the other offers the pieces to
 * put into a slot. Slots are made at once, one for each index, whereas the tiles of the second
 * page come from BuildTile, which its controller receives as a prefab. In both, the item component
 * is added first and then given references to its button, icon, stars and marks. The second page
 * divides its area between a scrolling grid and a panel that describes the choice.
 */
#include "scenes/title/equipment_screens.h"

#include "engine/canvas/grid_layout.h"
#include "engine/canvas/size_to_content.h"
#include "progression/equipment/equipment_model.h"
#include "scenes/theme/theme.h"
#include "scenes/title/menu_page.h"
#include "screens/equipment/equipment_edit_controller.h"
#include "screens/equipment/equipment_select_controller.h"

using namespace theme;

namespace {

// Used for the panel's width and, with one GRID added, for the grid's right margin, so the two
// stay side by side.
constexpr float CHOICE_WIDTH = 320;

void BuildSlot(SceneObject& grid, int index) {
  // The size is left at zero because the parent's GridLayout is given cells of 548 by 128.
  SceneObject& plate = Plate(grid, fmt::format("Slot{}", index), Sized({0, 0}));
  auto& slot = plate.Add<EquipmentEditListItem>();
  slot.button = MakeButton(plate);
  SceneObject& well = Well(plate, "Socket", At(anchor::LEFT, {12, 0}, {104, 104}));
  slot.image = BundleIcon(well, "Icon", Sized({96, 96}));
  slot.emptyMark = Label(well, "Empty", "＋", Fill(), Type{48, palette::MUTED}).object();

  // The margins clear the neighbours: the socket ends at 116 and the lines begin at 128, while at
  // the right 48 is just what the arrow takes with its offset of 8 and width of 40.
  SceneObject& lines = theme::Column(plate, "Lines", Fill({16 * GRID, 0, 6 * GRID, 0}), 4, anchor::LEFT);
  slot.stars = StarRow(lines, Sized({120, 24}), anchor::LEFT);
  slot.itemName = Label(lines, "Name", "", Sized({368, 36}), BUTTON.Left());
  slot.explanation = Label(lines, "Explanation", "", Sized({368, 28}), SMALL.In(palette::GOOD).Left());
  Icon(plate, "Arrow", "icons/next", At(anchor::RIGHT, {-GRID, 0}, {40, 40}));
}

void BuildEditPage(UIManager& stack) {
  auto& editor = BuildMenuPage<EquipmentEditController>(stack, "EquipmentEdit", "軍備変更");
  SceneObject& area = Node(editor.object(), "Content", PAGE_AREA);
  editor.heading = Label(area, "Heading", "", At(anchor::TOP_LEFT, {10 * GRID, 0}, {320, 64}), TITLE.Left());
  Label(area, "Advice", "枠をタップして軍備を選びます。効果はこのデッキで戦う間ずっと続きます。",
        At(anchor::TOP_RIGHT, {-GRID, 0}, {720, 64}), SMALL.Outlined().Right());
  editor.listParent = Node(area, "Slots", Fill({0, 9 * GRID, 0, 0}));
  editor.listParent->Add<GridLayout>(Vec2(548, 128), Vec2(GRID), 2);
  // The slots go in by rising index, which is also the order in which the grid receives them.
  for (int i = 0; i < EquipmentModel::SLOT_COUNT; ++i) BuildSlot(*editor.listParent, i);
}

void BuildTile(SceneObject& object) {
  auto& tile = object.Add<EquipmentSelectListItem>();
  // The plate's picture goes straight onto the object, since the whole tile is the button; in
  // BuildSlot, Plate has already brought an image to the object that MakeButton gets.
  object.Add<Image>(Art("theme/plate"));
  tile.button = MakeButton(object);
  tile.image = BundleIcon(object, "Icon", At(anchor::TOP, {0, -GRID}, {96, 96}));
  tile.stars = StarRow(object, BottomBand(GRID, 22));
  tile.selectedImage = Highlight(object, "Selected").object();
  // The check mark hangs on the outline, so one object stands for the whole mark of selection. The
  // lock below is put together in the same way, with its icon and text on the cover.
  Icon(*tile.selectedImage, "Check", "theme/check", At(anchor::TOP_RIGHT, {-GRID, -GRID}, {40, 40}));

  Image& cover = Surface(object, "Lock", "theme/rounded");
  cover.color = palette::SHADE;
  tile.lockObject = cover.object();
  Icon(cover.object(), "Icon", "icons/lock", At(anchor::CENTER, {0, 2 * GRID}, {40, 40}));
  Label(cover.object(), "Text", "装備中", At(anchor::CENTER, {0, -20}, {96, 28}), SMALL.Outlined());
}

void BuildGrid(EquipmentSelectController& select, SceneObject& area) {
  SceneObject& well = Well(area, "Owned", Fill({9 * GRID, 0, CHOICE_WIDTH + GRID, 0}));
  select.parent = ScrollArea(well, Fill(Insets::All(4)), ScrollView::Direction::Vertical).content;
  // Five cells of 124 with four gaps of 8 are 652 wide, to which the left padding adds 16.
  select.parent->Add<GridLayout>(Vec2(124, 136), Vec2(GRID), 5).padding = {2 * GRID, 12, 0, 12};
  // The content has to grow with its rows; at a fixed height, rows beyond it could not be scrolled
  // to.
  select.parent->Add<SizeToContent>();
  select.prefab = {"Equipment", BuildTile};
  // The note hangs on the well and not on the scrolled content, where the grid would lay it out as
  // one more tile.
  select.emptyNote = Label(well, "Empty", "軍備を持っていません\nステージの★報酬や「軍備購入」で手に入ります",
                           Fill(), CAPTION)
                         .object();
}

void BuildChoice(EquipmentSelectController& select, SceneObject& area) {
  // Written out because no helper gives this shape: the anchors span the full height at the right
  // edge, and just the width is fixed.
  SceneObject& panel = Panel(
      area, "Choice", {anchor::BOTTOM_RIGHT, anchor::TOP_RIGHT, anchor::RIGHT, {0, 0}, {CHOICE_WIDTH, 0}});
  SceneObject& socket = Well(panel, "Socket", At(anchor::TOP, {0, -4 * GRID}, {160, 160}));
  Icon(socket, "Glow", "theme/glow").color = palette::SKY.WithAlpha(0.5f);
  select.image = BundleIcon(socket, "Icon", Sized({128, 128}));
  select.stars = StarRow(panel, TopBand(25 * GRID, 32));
  select.itemName = Label(panel, "Name", "", TopBand(30 * GRID, 40, 3 * GRID), HEADING);
  select.explanation =
      Label(panel, "Explanation", "", TopBand(36 * GRID, 72, 3 * GRID), BODY.In(palette::GOOD).Wrapped());
  // It starts at 240 like the name and runs to 312, over the explanation that begins at 288. It is
  // therefore a replacement for those two texts and cannot be read beside them.
  select.noChoiceNote =
      Label(panel, "NoChoice", "この枠には\n何も装備しません", TopBand(30 * GRID, 72, 3 * GRID), CAPTION)
          .object();
  // Deciding is bound to OnClickBack: the button passes on no choice of its own.
  theme::Button(panel, "Decide", "決定", At(anchor::BOTTOM, {0, 4 * GRID}, BUTTON_SIZE),
                Bind(select, &EquipmentSelectController::OnClickBack));
}

void BuildSelectPage(UIManager& stack) {
  auto& select = BuildMenuPage<EquipmentSelectController>(stack, "EquipmentSelect", "軍備選択");
  SceneObject& area = Node(select.object(), "Content", PAGE_AREA);
  BuildGrid(select, area);
  BuildChoice(select, area);
}

}  // namespace

void BuildEquipmentScreens(UIManager& stack) {
  BuildEditPage(stack);
  BuildSelectPage(stack);
}
