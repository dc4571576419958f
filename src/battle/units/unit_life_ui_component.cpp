/*
 * Creates the life display on start, then in each late frame redraws it if the life has changed
 * and moves it along with the unit. A text is instantiated and destroyed with the component, while
 * a bar is rented from the battlefield and returned under the same template name. Without a
 * battlefield or a world canvas nothing is created, and the later steps skip themselves.
 */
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
  hpRect->transform().set_position(transform().position() + Vec2(0, yOffset));
}

void UnitLifeUIComponent::Started() {
  _battlefield = Battlefield::instance();
  if (!_battlefield || !_battlefield->worldCanvas) return;
  life = Share(*object().Get<UnitLifeComponent>());
  CreateDisplay();
  // Drawn once, so the display keeps its height: a `yOffset` of 1 ends up between 0.8 and 1.2.
  yOffset += Random::Range(-HEIGHT_SPREAD, HEIGHT_SPREAD);
  SetPosition();
}

void UnitLifeUIComponent::LateFrame() {
  if (!hpRect) return;
  // `_shownLife` starts empty, which differs from any number, so the first pass draws even at full
  // life.
  if (_shownLife != life->GetLife()) ShowLife(life->GetLife());
  // Comes after `ShowLife`, so a bar that has just been switched on is placed in the same frame.
  if (hpRect->activeSelf()) SetPosition();
}

void UnitLifeUIComponent::Destroyed() {
  if (uiText) hpRect->Destroy();
  if (bar && _battlefield) _battlefield->ReturnEffect(uiTemplate.name, *hpRect);
}

void UnitLifeUIComponent::CreateDisplay() {
  if (type == DisplayType::Text) {
    if (!uiTemplate) uiTemplate = unit_displays::LifeText();
    hpRect = Instantiate(uiTemplate, _battlefield->worldCanvas);
    uiText = hpRect->Get<::Text>();
    // Texts leave no gap of their own accord: a destroyed one stays in the list as null until the
    // next text is added.
    std::erase(_battlefield->lifeTexts, nullptr);
    _battlefield->lifeTexts.push_back(uiText);
    return;
  }
  if (!uiTemplate) uiTemplate = unit_displays::LifeBar(object().Get<UnitBaseController>()->isPlayer);
  hpRect = _battlefield->RentEffect(uiTemplate.name, uiTemplate, Vec2(0.0f));
  hpRect->SetActive(false);
  hpRect->SetParent(_battlefield->worldCanvas);
  bar = hpRect->Get<Slider>();
  bar->maxValue = life->maxLife;
}

void UnitLifeUIComponent::ShowLife(float now) {
  _shownLife = now;
  if (uiText) {
    uiText->text = fmt::format("{}/{}", TruncateToInt32(now), TruncateToInt32(life->maxLife));
    return;
  }
  bar->set_value(now);
  hpRect->SetActive(now != life->maxLife);
  // The bar that has just moved is the one to watch.
  hpRect->SetAsLastSibling();
}
