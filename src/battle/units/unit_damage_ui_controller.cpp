#include "battle/units/unit_damage_ui_controller.h"

#include <algorithm>

#include "battle/battlefield.h"
#include "battle/units/unit_base_controller.h"
#include "engine/animation/tween.h"
#include "engine/canvas/text.h"
#include "engine/core/saturate.h"

namespace {

constexpr float NUMBER_TIME = 1;
// World units between a number and a life text.
constexpr float CLEARANCE = 0.1f;

Rect Box(Text& text, Vec2 center) {
  const Vec2 half = text.PreferredSize() * (Battlefield::WORLD_CANVAS_SCALE / 2);
  return {center - half, center + half};
}

// The height from which a number rises. A number whose rise would take it into a life text on the world
// canvas makes the same rise lower down, up to just beneath the text, or higher up, from just above it, when
// it begins above the text's middle. So both can be read, and numbers that come fast still draw apart.
float ClearStart(Text& number, Vec2 start, float rise) {
  const Rect shown = Box(number, start);
  const float half = shown.height() / 2;
  float from = start.y;
  for (const Ref<Text>& life : Battlefield::instance()->lifeTexts) {
    if (!life || !life->isActiveAndEnabled()) continue;
    const Rect label = Box(*life, life->transform().position());
    if (shown.max.x <= label.min.x || shown.min.x >= label.max.x) continue;
    if (from < label.center().y) {
      from = std::min(from, label.min.y - CLEARANCE - half - rise);
    } else {
      from = std::max(from, label.max.y + CLEARANCE + half);
    }
  }
  return from;
}

}  // namespace

void UnitDamageUIController::OnDamage(float data) { StartOnDamage(TruncateToInt32(data), colors::WHITE); }

void UnitDamageUIController::OnHeal(float value) {
  StartOnDamage(TruncateToInt32(std::abs(value)), healColor);
}

void UnitDamageUIController::StartOnDamage(int damage, Color color) {
  SceneObject& number = Battlefield::instance()->damageUITextPool.Rent();
  number.SetAsLastSibling();
  const auto label = number.Get<Text>();
  label->text = std::to_string(damage);
  label->color = color;

  const Vec2 start = transform().position() + Vec2(0, yOffset);
  number.transform().set_position({start.x, ClearStart(*label, start, moveY)});
  const Vec2 top = number.transform().anchoredPosition() + Vec2(0, moveY / Battlefield::WORLD_CANVAS_SCALE);
  tween::Move(number, top, NUMBER_TIME).Using(easeType).OnComplete([&number] {
    Battlefield::instance()->damageUITextPool.Return(number);
  });
}

void UnitDamageUIController::Created() {
  const auto ubc = object().Get<UnitBaseController>();
  ubc->onDamage.Subscribe(*this, &UnitDamageUIController::OnDamage);
  ubc->onHeal.Subscribe(*this, &UnitDamageUIController::OnHeal);
}
