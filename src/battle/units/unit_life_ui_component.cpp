#include "battle/units/unit_life_ui_component.h"

#include <fmt/format.h>

#include "battle/battlefield.h"
#include "battle/units/unit_base_controller.h"
#include "battle/units/unit_displays.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"

namespace {

// Keeps the bars of a crowd from hiding one another exactly.
constexpr float HEIGHT_SPREAD = 0.2f;

}  // namespace

void UnitLifeUIComponent::SetPosition() {
  _display->transform().set_position(transform().position() + Vec2(0, yOffset));
}

void UnitLifeUIComponent::Started() {
  _battlefield = Battlefield::instance();
  if (!_battlefield || !_battlefield->worldCanvas) return;
  life = Share(*object().Get<UnitLifeComponent>());
  CreateDisplay();
  yOffset += Random::Range(-HEIGHT_SPREAD, HEIGHT_SPREAD);
  SetPosition();
}

void UnitLifeUIComponent::LateFrame() {
  if (!_display) return;
  if (_shownLife != life->GetLife()) ShowLife(life->GetLife());
  if (_display->activeSelf()) SetPosition();
}

void UnitLifeUIComponent::Destroyed() {
  if (uiText) _display->Destroy();
  if (bar && _battlefield) _battlefield->ReturnEffect(uiTemplate.name, *_display);
}

void UnitLifeUIComponent::CreateDisplay() {
  if (type == DisplayType::Text) {
    if (!uiTemplate) uiTemplate = unit_displays::LifeText();
    _display = Instantiate(uiTemplate, _battlefield->worldCanvas);
    uiText = _display->Get<::Text>();
    std::erase(_battlefield->lifeTexts, nullptr);
    _battlefield->lifeTexts.push_back(uiText);
    return;
  }
  if (!uiTemplate) uiTemplate = unit_displays::LifeBar(object().Get<UnitBaseController>()->isPlayer);
  _display = _battlefield->RentEffect(uiTemplate.name, uiTemplate, Vec2(0.0f));
  _display->SetActive(false);
  _display->SetParent(_battlefield->worldCanvas);
  bar = _display->Get<Slider>();
  bar->maxValue = life->maxLife;
}

void UnitLifeUIComponent::ShowLife(float now) {
  _shownLife = now;
  if (uiText) {
    uiText->text = fmt::format("{}/{}", TruncateToInt32(now), TruncateToInt32(life->maxLife));
    return;
  }
  bar->set_value(now);
  _display->SetActive(now != life->maxLife);
  // The bar that has just moved is the one to watch.
  _display->SetAsLastSibling();
}
