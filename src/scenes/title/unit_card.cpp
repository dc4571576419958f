#include "scenes/title/unit_card.h"

#include <utility>

#include "scenes/theme/theme.h"

using namespace theme;

namespace unit_card {
namespace {

// The middle of the round plate that the art leaves empty, from the card's top left.
constexpr Vec2 COST_PLATE{22, -22};
constexpr float COST_SCALE = 0.75f;
// The class sign that the art carries in its lower right corner: its left edge and its bottom, from the
// card's own edges. A caption leaves it in view.
constexpr float SIGN_LEFT = 86, SIGN_BOTTOM = 22;
constexpr float CAPTION_HEIGHT = 28, CAPTION_SIDE = 6;

Text& FootLabel(UnitCardView& card, std::string name) {
  SceneObject& pill = Pill(card.object(), std::move(name), BottomBand(-FOOT, FOOT, GRID));
  pill.Get<Image>()->touchTarget = false;
  return Label(pill, "Text", "", Fill({GRID, 0, GRID, 0}), SMALL);
}

}  // namespace

UnitCardView& AddFace(SceneObject& object, float scale) {
  object.transform().set_size(SIZE * scale);
  auto& view = object.Add<UnitCardView>();
  view.card = object.Add<Image>();

  SceneObject& digit =
      Node(object, "Cost", {anchor::TOP_LEFT, anchor::TOP_LEFT, anchor::CENTER, COST_PLATE * scale, {}});
  digit.transform().set_scale(Vec2(COST_SCALE * scale));
  view.cost = object.Add<CardView>();
  view.cost->font = Digits();
  view.cost->cost = digit.Add<Image>();
  view.cost->cost->touchTarget = false;
  return view;
}

void AddLevel(UnitCardView& card) { card.level = FootLabel(card, "Level"); }

void AddCount(UnitCardView& card) { card.num = FootLabel(card, "Num"); }

ExtButton& AddButton(UnitCardView& card) {
  card.button = MakeExtButton(card.object());
  return *card.button;
}

ToggleUnitCardInfo& AddCaption(UnitCardView& card) {
  const Insets beside_sign{CAPTION_SIDE, SIZE.y - SIGN_BOTTOM - CAPTION_HEIGHT, SIZE.x - SIGN_LEFT,
                           SIGN_BOTTOM};
  Image& frame = Surface(card.object(), "Caption", "theme/rounded", Fill(beside_sign));
  frame.color = palette::SHADE;
  frame.touchTarget = false;
  frame.object().SetActive(false);
  auto& caption = card.object().Add<ToggleUnitCardInfo>();
  caption.text = Label(frame.object(), "Text", "", Fill({4, 0, 4, 0}), SMALL.In(palette::GOLD).Outlined());
  return caption;
}

ToggleUnitCardInfoButton& CaptionButton(SceneObject& parent, const Spot& spot) {
  const std::string label = ToggleUnitCardInfoButton::GetSortTypeString(ToggleUnitCardInfo::Type::None);
  return CyclingButton(parent, "InfoButton", label, spot).object().Add<ToggleUnitCardInfoButton>();
}

}  // namespace unit_card
