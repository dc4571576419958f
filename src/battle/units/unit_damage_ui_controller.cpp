#include "battle/units/unit_damage_ui_controller.h"

#include "battle/battlefield.h"
#include "battle/units/unit_base_controller.h"
#include "engine/animation/tween.h"
#include "engine/canvas/text.h"
#include "engine/core/saturate.h"

namespace {

constexpr float NUMBER_TIME = 1;

}  // namespace

void UnitDamageUIController::OnDamage(float data) { StartOnDamage(TruncateToInt32(data), colors::WHITE); }

void UnitDamageUIController::OnHeal(float value) {
  StartOnDamage(TruncateToInt32(std::abs(value)), healColor);
}

void UnitDamageUIController::StartOnDamage(int damage, Color color) {
  SceneObject& number = Battlefield::instance()->damageUITextPool.Rent();
  number.SetAsLastSibling();
  number.transform().set_position(transform().position() + Vec2(0, yOffset));
  const auto label = number.Get<Text>();
  label->text = std::to_string(damage);
  label->color = color;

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
