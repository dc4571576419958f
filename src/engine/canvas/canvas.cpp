/*
 * Draws trees of graphics and finds the object under a screen point. Enabled canvases enter
 * themselves in `showing`, which `HitTest` sorts front to back before it asks each in turn.
 * Drawing and hit testing walk the same tree in opposite orders, and both leave out children with
 * a canvas of their own, which are drawn and hit on their own account. The outermost canvas
 * decides the mapping to the screen for all canvases inside it.
 */
#include "engine/canvas/canvas.h"

#include <algorithm>
#include <vector>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/clip_rect.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/running.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/selectable.h"
#include "engine/core/run.h"
#include "engine/render/camera.h"

namespace {

// Holds bare pointers, so a canvas must pass through `Disabled` before it goes away. `HitTest`
// reorders the list.
const RunLocal<std::vector<Canvas*>> showing;

float OwnOpacity(const SceneObject& object) {
  const CanvasGroup* group = Running<CanvasGroup>(object);
  return group != nullptr ? std::clamp(group->alpha, 0.0f, 1.0f) : 1.0f;
}

bool LetsTouchesThrough(const SceneObject& object) {
  const CanvasGroup* group = Running<CanvasGroup>(object);
  return group != nullptr && !group->takesTouches;
}

// Whether a child belongs to the same canvas as its parent, and is switched on.
bool ContinuesCanvas(const SceneObject& child) { return child.activeSelf() && !child.Get<Canvas>(); }

// `opacity` already includes the group on `object` itself; the loop below multiplies in each
// child's. A group at 0.5 inside another at 0.5 draws at 0.25, and at 0 the whole branch is
// skipped.
void DrawTree(const SceneObject& object, DrawList& list, const Affine& space_to_screen, float opacity) {
  if (opacity <= 0) return;
  const Affine to_screen = space_to_screen * object.transform().localToWorld();
  if (Selectable* control = Running<Selectable>(object)) control->DressTarget();
  ForEachRunning<Graphic>(object, [&](Graphic& graphic) { graphic.Show(list, to_screen, opacity); });

  // The object's own graphics are already shown, so its `ClipRect` cuts only what lies below it.
  // The outer clip is put back at the end, or it would cut the siblings too.
  const Rect outer_clip = list.clip();
  if (Running<ClipRect>(object) != nullptr) {
    list.set_clip(outer_clip.Intersect(to_screen.Bounds(object.transform().rect())));
  }
  for (const SceneObject& child : object.children()) {
    if (ContinuesCanvas(child)) DrawTree(child, list, space_to_screen, opacity * OwnOpacity(child));
  }
  list.set_clip(outer_clip);
}

bool Covers(const SceneObject& object, const Affine& space_to_screen, Vec2 point) {
  const Affine to_screen = space_to_screen * object.transform().localToWorld();
  // The point is taken back into the object's space, so a rotated rectangle is tested exactly. An
  // object scaled to nothing has no inverse and covers no point.
  return to_screen.determinant() != 0 && object.transform().rect().Contains(to_screen.Inverse()(point));
}

bool IsTouchTarget(const SceneObject& object) {
  bool target = Running<ScrollView>(object) != nullptr;
  ForEachRunning<Graphic>(object, [&](const Graphic& graphic) { target |= graphic.touchTarget; });
  return target;
}

bool PassesFilters(const SceneObject& object, Vec2 point) {
  bool passes = true;
  ForEachRunning<IHitFilter>(
      object, [&](IHitFilter& filter) { passes &= filter.IsRaycastLocationValid(point, Camera::main()); });
  return passes;
}

// Later siblings are drawn on top, so children are tried last to first and the object itself after
// them. Children may stick out of their parent, so a miss on the parent ends the search only where
// it clips. An object's filters also judge hits found below it; if they refuse, the search goes on
// behind it.
SceneObject* HitTree(SceneObject& object, const Affine& space_to_screen, Vec2 point) {
  if (LetsTouchesThrough(object)) return nullptr;
  const bool covers = Covers(object, space_to_screen, point);
  if (!covers && Running<ClipRect>(object) != nullptr) return nullptr;

  SceneObject* hit = nullptr;
  for (int i = object.childCount() - 1; i >= 0 && hit == nullptr; --i) {
    if (ContinuesCanvas(object.child(i))) hit = HitTree(object.child(i), space_to_screen, point);
  }
  if (hit == nullptr && covers && IsTouchTarget(object)) hit = &object;
  return hit != nullptr && PassesFilters(object, point) ? hit : nullptr;
}

}  // namespace

Canvas::Canvas(int order, Space space) : _space(space) { sortingOrder = order; }

Affine Canvas::ToScreen(const SceneObject& object) {
  const Canvas* root = RootOf(object);
  const Affine space_to_screen = root != nullptr ? root->SpaceToScreen() : Camera::main().worldToScreen();
  return space_to_screen * object.transform().localToWorld();
}

Rect Canvas::ScreenRect(const SceneObject& object) {
  return ToScreen(object).Bounds(object.transform().rect());
}

Rect Canvas::VisibleRect(const SceneObject& object) {
  Rect visible = ScreenRect(object).Intersect(SCREEN_RECT);
  // The climb stops at the nearest canvas. A `ClipRect` on that canvas's object still counts, but
  // none further up does, since an inner canvas escapes outer clipping.
  for (const SceneObject* at = &object; at->parent() && !at->Get<Canvas>();) {
    at = at->parent().get();
    if (Running<ClipRect>(*at) != nullptr) visible = visible.Intersect(ScreenRect(*at));
  }
  return visible;
}

// Unlike the clipping, this climbs past inner canvases to the top, so outer groups fade them too.
// One canvas on the way that is not running makes the result 0.
float Canvas::Opacity(const SceneObject& object) {
  float opacity = 1;
  bool on_canvas = false;
  for (const SceneObject* at = &object; at != nullptr; at = at->parent().get()) {
    opacity *= OwnOpacity(*at);
    if (const Ref<Canvas> canvas = at->Get<Canvas>()) {
      if (!canvas->isActiveAndEnabled()) return 0;
      on_canvas = true;
    }
  }
  return on_canvas && object.activeInHierarchy() ? opacity : 0;
}

Ref<SceneObject> Canvas::HitTest(Vec2 point) {
  if (!SCREEN_RECT.Contains(point)) return {};
  // Sorts the canvas that is drawn last to the front, so the first hit is the foremost one.
  std::ranges::sort(*showing, [](const Canvas* a, const Canvas* b) { return b->DrawnBefore(*a); });
  for (const Canvas* canvas : *showing) {
    if (Ref<SceneObject> hit = canvas->Hit(point)) return hit;
  }
  return {};
}

void Canvas::Created() {
  // A canvas inside another is left where it stands.
  if (_space == Space::Screen && RootOf(object()) == this) {
    transform().Place(anchor::BOTTOM_LEFT, Vec2(0.0f), SCREEN_SIZE);
  }
}

void Canvas::Enabled() { showing->push_back(this); }

void Canvas::Disabled() { std::erase(*showing, this); }

void Canvas::Draw(DrawList& list, const Affine& /*world_to_screen*/) {
  // The root's mapping is used in place of the one passed in, because a canvas nested in a screen
  // canvas is not seen through the camera.
  DrawTree(object(), list, RootOf(object())->SpaceToScreen(), Opacity(object()));
}

const Canvas* Canvas::RootOf(const SceneObject& object) {
  // Asks the parents first, so the highest canvas wins, even one that is disabled.
  const Canvas* above = object.parent() ? RootOf(*object.parent()) : nullptr;
  return above != nullptr ? above : object.Get<Canvas>().get();
}

Affine Canvas::SpaceToScreen() const {
  return _space == Space::World ? Camera::main().worldToScreen() : Affine{};
}

Ref<SceneObject> Canvas::Hit(Vec2 point) const {
  // `HitTree` sees only this object and what is below it, so the groups and canvases above are
  // checked here.
  for (Ref<SceneObject> above = object().parent(); above; above = above->parent()) {
    const Ref<Canvas> outer = above->Get<Canvas>();
    if (LetsTouchesThrough(*above) || (outer && !outer->enabled())) return {};
  }
  return HitTree(object(), RootOf(object())->SpaceToScreen(), point);
}
