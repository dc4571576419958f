/*
 * Puts a copy of a cached unit template into the world and scales it to the overlay's rectangle.
 * `Show` replaces the last figure, places the new one and then measures it. `LateFrame` keeps
 * matching its visibility to the top overlay, and `Remove` ends its life.
 */
#include "screens/cards/unit_preview.h"

#include <algorithm>

#include "app/base/game_utils.h"
#include "battle/units/unit_base_controller.h"
#include "data/assets/unit_data_cache_store.h"
#include "engine/animation/tween.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "ui/ui_manager.h"

namespace {

// Small units stop growing here, so that a chick stays smaller than a knight.
constexpr float MAX_SCALE = 2.3f;
constexpr float JUMP_HEIGHT = 0.5f;
constexpr float JUMP_SECONDS = 0.18f;

Vec2 FeetInWorld() { return Camera::main().ViewportToWorldPoint(UnitPreview::FEET); }

}  // namespace

void UnitPreview::Show(const MstUnit& unit) {
  Remove();
  _figure = Instantiate(UnitDataCacheStore::prefabCache().at(unit.prefab));
  // Taken before the menu settings are applied, because these cost the puppet its controller.
  _traits = Share(*_figure->Get<UnitBaseController>());
  GameUtils::SetUnitObjectSettingsInMenuPage(*_figure, FEET.x, FEET.y);
  GameUtils::SetUnitOrderInLayer(*_figure, ORDER);
  FitFigure();
}

// Needs a figure on show. Four yoyo legs of 0.18 s make two hops in 0.72 s and end back on the
// ground.
void UnitPreview::Cheer() {
  _figure->transform().set_position(FeetInWorld());
  tween::Move(*_figure, FeetInWorld() + Vec2(0, JUMP_HEIGHT), JUMP_SECONDS)
      .Using(Ease::OutQuad)
      .In(TimeBase::Real)
      .Loops(4, LoopType::Yoyo);
}

void UnitPreview::LateFrame() {
  const Ref<SceneObject> top = UIManager::instance()->overlay();
  if (_figure) _figure->SetActive(top && object().IsWithin(*top));
}

void UnitPreview::FitFigure() {
  const Vec2 feet = FeetInWorld();
  const Vec2 room = Camera::main().ScreenToWorldPoint(Canvas::ScreenRect(object()).max) - feet;
  // The scale can only shrink from here. With room (3, 4), a part reaching (2, 1) lowers 2.3 to
  // 1.5, and one reaching (1, 3) then lowers it to about 1.33.
  float scale = MAX_SCALE;
  for (const Ref<SpriteRenderer>& part : _figure->GetAllInChildren<SpriteRenderer>()) {
    const Rect bounds = part->worldBounds();
    const Vec2 reach(std::max(bounds.max.x - feet.x, feet.x - bounds.min.x), bounds.max.y - feet.y);
    if (reach.x * scale > room.x) scale = room.x / reach.x;
    if (reach.y * scale > room.y) scale = room.y / reach.y;
  }
  _figure->transform().set_scale(scale);
}

void UnitPreview::Remove() {
  if (!_figure) return;
  _figure->SetActive(false);
  _figure->Destroy();
  _figure = nullptr;
}
