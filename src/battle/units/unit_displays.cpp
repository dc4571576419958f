/*
 * Builds the templates for displays on the world canvas: each public function returns a name with
 * a builder that dresses the new object in plates, a slider or text. The life bar is nested from
 * plain images and driven by a slider, while life texts and damage numbers share one builder and
 * differ in name and size.
 */
#include "battle/units/unit_displays.h"

#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"

namespace {

constexpr Color OUTLINE = Color::Hex(0x3b2418);
constexpr Color EMPTY = Color::Hex(0x1a1420);
constexpr Color PLAYER_LIFE = Color::Hex(0x5fd648);
constexpr Color ENEMY_LIFE = Color::Hex(0xf0523c);
constexpr Color GLOSS = colors::WHITE.WithAlpha(0.35f);
constexpr Vec2 BAR_SIZE{48, 8};
constexpr float BAR_RIM = 1.5f;

SceneObject& AddPlate(SceneObject& parent, std::string name, Color color, Insets margins = {}) {
  SceneObject& plate = parent.AddChild(std::move(name));
  plate.transform().Stretch(margins);
  plate.Add<Image>(color).touchTarget = false;
  return plate;
}

void BuildLifeBar(SceneObject& bar, Color color) {
  bar.transform().set_sizeDelta(BAR_SIZE);
  AddPlate(bar, "Rim", OUTLINE);
  // The track is inset by the rim on every side, so a bar of 48 by 8 leaves a track of 45 by 5 for
  // the fill.
  SceneObject& fill = AddPlate(AddPlate(bar, "Track", EMPTY, Insets::All(BAR_RIM)), "Fill", color);
  // The gloss hangs on the fill, not on the bar, so it follows the fill's rectangle and covers its
  // upper 40 percent.
  AddPlate(fill, "Gloss", GLOSS).transform().SetAnchors({0, 0.6f}, anchor::TOP_RIGHT);
  auto& slider = bar.Add<Slider>();
  slider.interactable = false;
  slider.transition = Selectable::Transition::None;
  slider.fill = fill;
}

void BuildNumber(SceneObject& number, float size) {
  // Size 20 gives a box of 160 by 40 and an outline of 2.
  number.transform().set_sizeDelta({size * 8, size * 2});
  auto& text = number.Add<Text>("", size);
  text.wrap = false;
  text.outlineWidth = size / 10;
  text.outlineColor = OUTLINE;
}

}  // namespace

Template unit_displays::LifeBar(bool player_side) {
  return {player_side ? "PlayerLifeBar" : "EnemyLifeBar",
          [player_side](SceneObject& bar) { BuildLifeBar(bar, player_side ? PLAYER_LIFE : ENEMY_LIFE); }};
}

Template unit_displays::LifeText() {
  return {"LifeText", [](SceneObject& text) { BuildNumber(text, 19); }};
}

Template unit_displays::DamageNumber() {
  return {"DamageNumber", [](SceneObject& number) { BuildNumber(number, 20); }};
}
