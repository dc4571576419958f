/*
 * Builds both shop pages from one template, which lays out the keeper, his sign and greeting and
 * the scrolling goods. The caller then adds what differs, above all the recipe for a row. Both
 * recipes start from the same product row and put their own view on it, wired to the shared price
 * and button. The controllers receive these recipes, and no row is built here.
 */
#include "scenes/title/shop_screens.h"

#include "scenes/theme/theme.h"
#include "scenes/title/menu_page.h"
#include "screens/shop/equipment_shop_controller.h"
#include "screens/shop/shop_controller.h"

using namespace theme;

namespace {

constexpr float KEEPER_WIDTH = 280;
// Sets the height of the row itself and the shop's `prefabHeight`, which must agree. The socket of
// 80 leaves 8 above and below.
constexpr int ROW_HEIGHT = 96;
// Two such lines with the gap of 4 take 68 of the row's 96.
constexpr Spot LINE = Sized({368, 32});
constexpr Vec2 SIGN_SIZE{48, 160};

// What both shops' rows have, from left to right.
struct ProductRow {
  // These refer to objects within the row, so the struct is meant for the time of building and not
  // for keeping.
  SceneObject& socket;
  SceneObject& lines;
  Text& price;
  ::Button& button;
};

ProductRow BuildProductRow(SceneObject& row, std::string button_label) {
  row.transform().set_size({776, ROW_HEIGHT});
  SceneObject& plate = Plate(row, "Product", Fill());
  // Braces evaluate their entries from left to right, so the children are created in the order of
  // the fields.
  return {Well(plate, "Socket", At(anchor::LEFT, {GRID, 0}, {80, 80})),
          theme::Column(plate, "Lines", Fill({13 * GRID, 0, 0, 0}), 4, anchor::LEFT),
          Amount(plate, "Price", CurrencyArt(Currency::RedDiamond),
                 At(anchor::RIGHT, {-22 * GRID, 0}, {120, 40})),
          Sounding(theme::Button(plate, "Buy", std::move(button_label),
                                 At(anchor::RIGHT, {-GRID, -2}, {160, 72}), {}))};
}

void BuildUpgradeRow(SceneObject& row) {
  const ProductRow parts = BuildProductRow(row, "");
  auto& view = row.Add<ShopUpgradableParameterListItemView>();
  view.icon = Icon(parts.socket, "Icon", "shop/upgrade_1", Fill(Insets::All(4)));
  // Each id needs a picture that ends in its number: an id with the value 3 asks for
  // "shop/upgrade_3".
  view.iconOf = [](UpgradeID id) { return Art(fmt::format("shop/upgrade_{}", static_cast<int>(id))); };
  view.title = Label(parts.lines, "Title", "", LINE, BUTTON.Left());
  view.value = Label(parts.lines, "Value", "", LINE, SMALL.In(palette::GOOD).Left());
  view.cost = parts.price;
  view.button = parts.button;
  // The view can write the caption here; in the equipment row the caption is fixed.
  view.buttonText = LabelOf(parts.button);
}

void BuildEquipmentRow(SceneObject& row) {
  const ProductRow parts = BuildProductRow(row, "購入");
  auto& view = row.Add<EquipmentShopListView>();
  view.icon = BundleIcon(parts.socket, "Icon", Fill(Insets::All(4)));
  // Name and stars share this line. The name stops 16 grid steps before the right end, where the
  // stars have their 120.
  SceneObject& first_line = Node(parts.lines, "Title", LINE);
  view.itemName = Label(first_line, "Name", "", Fill({0, 0, 16 * GRID, 0}), BUTTON.Left());
  view.starParent = StarRow(first_line, At(anchor::RIGHT, {0, 0}, {120, 24}), anchor::LEFT);
  view.explanation = Label(parts.lines, "Explanation", "", LINE, SMALL.In(palette::GOOD).Left());
  view.buttonValue = parts.price;
  view.button = parts.button;
}

// A page with the shop's keeper and his greeting to the left of the goods.
// The shop's name hangs beside its keeper on a board, written from top to bottom.
template <class Shop>
Shop& BuildShop(UIManager& stack, std::string name, std::string title, const std::string& keeper,
                std::string sign, std::string greeting) {
  auto& shop = BuildMenuPage<Shop>(stack, std::move(name), std::move(title));
  SceneObject& area = Node(shop.object(), "Content", PAGE_AREA);
  Icon(area, "Keeper", keeper, At(anchor::TOP_LEFT, {0, -2 * GRID}, {KEEPER_WIDTH, 320}));
  // The board starts 7 grid steps inside the keeper's right edge, so it is built after him to lie
  // over his picture.
  SceneObject& board =
      Plate(area, "Sign", At(anchor::TOP_LEFT, {KEEPER_WIDTH - 7 * GRID, -2 * GRID}, SIGN_SIZE));
  // Smaller than the board by one step across and two down, shared between both sides as the text
  // is centred.
  VerticalLabel(board, "Text", std::move(sign), {0, 0}, SIGN_SIZE - Vec2{GRID, 2 * GRID}, HEADING);
  SceneObject& speech = Panel(area, "Greeting", At(anchor::BOTTOM_LEFT, {0, 0}, {KEEPER_WIDTH, 136}));
  Label(speech, "Text", std::move(greeting), Fill(Insets::All(2 * GRID)), SMALL);
  // The left inset skips the keeper's column and one step of gap. The inner 4 keep the rows off
  // the well's rim.
  shop.scroll = VerticalList(Well(area, "Goods", Fill({KEEPER_WIDTH + GRID, 0, 0, 0})), Fill(Insets::All(4)));
  shop.prefabHeight = ROW_HEIGHT;
  return shop;
}

}  // namespace

void BuildShopScreens(UIManager& stack) {
  auto& upgrades =
      BuildShop<ShopController>(stack, "Shop", "拠点強化", "shop/builder", "拠点工房",
                                "赤ダイヤで拠点を鍛えな。\nリセットしたって\n強化は消えねえぞ！");
  upgrades.prefab = {"Upgrade", BuildUpgradeRow};

  auto& armoury =
      BuildShop<EquipmentShopController>(stack, "EquipmentShop", "軍備購入", "shop/pedlar", "軍備屋",
                                         "品ぞろえは日替わり！\n土日には掘り出し物も\nご用意しますよ。");
  armoury.prefab = {"Equipment", BuildEquipmentRow};
  // Needs `scroll`, which BuildShop has set. The note hangs on the scroll view's object and not
  // among the goods, so it isn't laid out as a row.
  armoury.emptyNote =
      Label(armoury.scroll->object(), "Empty", "本日の商品はありません", Fill(), CAPTION).object();
}
