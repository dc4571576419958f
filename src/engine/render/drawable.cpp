/*
 * Keeps a list of every drawable made in the run and fills a draw list from it. Constructing a
 * drawable registers it; its reference turns false once it is destroyed. DrawAll poses the
 * animators first, then gathers the active drawables, sorts them and lets each one draw.
 */
#include "engine/render/drawable.h"

#include <algorithm>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/faults.h"
#include "engine/core/run.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace {

struct Registry {
  std::vector<Ref<Drawable>> all;
  std::vector<Drawable*> shown;
  std::uint64_t births = 0;
};

RunLocal<Registry> registry;

// The destroyed are dropped when the list is full, not when it is drawn, which may be never.
void MakeRoom(std::vector<Ref<Drawable>>& all) {
  if (all.size() < all.capacity()) return;
  std::erase_if(all, [](const Ref<Drawable>& drawable) { return !drawable; });
  // Room for twice the survivors spreads the cost of the sweep: 60 left of 100 make room for 120.
  all.reserve(2 * all.size());
}

}  // namespace

Drawable::Drawable() : _birth(registry->births++) {
  MakeRoom(registry->all);
  registry->all.emplace_back(this);
}

void Drawable::DrawAll(DrawList& list, float pixels_per_unit) {
  Animator::PoseAllForDrawing();
  std::vector<Drawable*>& shown = registry->shown;
  shown.clear();
  for (const Ref<Drawable>& drawable : registry->all) {
    if (drawable && drawable->isActiveAndEnabled()) shown.push_back(drawable.get());
  }
  std::ranges::sort(shown, [](const Drawable* a, const Drawable* b) { return a->DrawnBefore(*b); });

  const Camera& camera = Camera::main();
  const Affine world_to_screen = camera.worldToScreen();
  list.Begin(pixels_per_unit, camera.backgroundColor);
  for (Drawable* drawable : shown) {
    Faults::Guard("drawing", [&] { drawable->Draw(list, world_to_screen); });
    // Whatever clip one drawable leaves behind must not cut the next.
    list.set_clip(SCREEN_RECT);
  }
}
