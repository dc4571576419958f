#include "scenes/title/unit_card.h"

#include <utility>

#include "scenes/theme/theme.h"

using namespace theme;

namespace unit_card {
namespace {

// The middle of the round plate that the art leaves empty, from the card's top left.
constexpr Vec2 COST_PLATE{22, -22};
constexpr float COST_SCALE = 0.75f;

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
  Image& frame = Surface(card.object(), "Caption", "theme/rounded", BottomBand(24, 28, 6));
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
