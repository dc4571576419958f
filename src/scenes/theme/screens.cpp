/*
 * Builds a screen stack and the pages, overlays and panels that go on it. ScreenStack comes first,
 * since Page and Overlay attach to the roots it sets, and Modal then adds the panel that the
 * overlay's animator moves. Pages, overlays and the loading cover start switched off.
 */
#include "scenes/theme/screens.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "scenes/theme/dialogs.h"
#include "scenes/theme/surfaces.h"
#include "ui/widgets/raycast_target.h"

namespace theme {
namespace {

constexpr float POP_SECONDS = 0.15f;

AnimatorController PopInAndOut() {
  // The empty path is the overlay itself, faded through its CanvasGroup, and "Background" is the
  // panel from Modal. The event fires at 0.15 seconds, just when both tracks end, so its time has
  // to change along with them.
  const AnimatorState show{"show",
                           {{"", Animated::Alpha, {{0, 0}, {POP_SECONDS, 1}}, Ease::OutQuad},
                            {"Background", Animated::Scale, {{0, 0.8f}, {POP_SECONDS, 1}}, Ease::OutBack}},
                           {{POP_SECONDS, "OnShowAnimationFinish"}}};
  const AnimatorState hide{"hide",
                           {{"", Animated::Alpha, {{0, 1}, {POP_SECONDS, 0}}, Ease::InQuad},
                            {"Background", Animated::Scale, {{0, 1}, {POP_SECONDS, 0.9f}}, Ease::InQuad}},
                           {{POP_SECONDS, "OnCloseAnimationFinish"}}};
  // "idle" stands first and has no tracks. The other two states are reached through triggers of
  // the same names.
  return {{{"idle"}, show, hide}, {{.to = "show", .trigger = "show"}, {.to = "hide", .trigger = "hide"}}};
}

// It stops touches at once but shows only after a moment: most pages are ready within a frame or two, and a
// cover that flashed at every tab would look like a fault.
SceneObject& LoadingCover(SceneObject& canvas) {
  SceneObject& cover = Node(canvas, "LoadCanvas");
  cover.SetActive(false);
  cover.Add<CanvasGroup>();
  // Sits on the cover rather than on the shade, so touches are stopped while the shade is still
  // invisible.
  cover.Add<RaycastTarget>();
  SceneObject& shade = Shade(cover).object();
  shade.Add<CanvasGroup>();
  SceneObject& spinner = Icon(shade, "Spinner", "theme/spinner", Sized({72, 72})).object();

  // Stays at 0 for the first quarter of a second, then fades in until half a second. The fade is
  // on the shade's own group, which holds the spinner too.
  const AnimatorState appear{"appear", {{"", Animated::Alpha, {{0, 0}, {0.25f, 0}, {0.5f, 1}}}}};
  shade.Add<Animator>(AnimatorController{{appear}}, TimeBase::Real);
  Spin(spinner, 2);
  return cover;
}

}  // namespace

UIManager& ScreenStack(Scene& scene, std::string canvas_name, int order) {
  SceneObject& canvas = scene.Add(std::move(canvas_name));
  canvas.Add<Canvas>(order);
  auto& stack = canvas.Add<UIManager>();
  // The order in which these nodes are made is their order from back to front, so a new layer has
  // to be inserted at its place.
  stack.root = Node(canvas, "Pages");
  Node(canvas, "FrontObject");
  stack.overlayRoot = Node(canvas, "Overlay");
  stack.LoadCanvas = LoadingCover(canvas);
  // Needs `overlayRoot` from above, because both dialogs are overlays.
  StockDialogs(stack);
  return stack;
}

SceneObject& Page(UIManager& stack, std::string name) {
  SceneObject& page = Node(*stack.root, std::move(name));
  page.SetActive(false);
  return page;
}

SceneObject& Overlay(UIManager& stack, std::string name) {
  SceneObject& overlay = Node(*stack.overlayRoot, std::move(name));
  overlay.SetActive(false);
  overlay.Add<CanvasGroup>();
  overlay.Add<Animator>(PopInAndOut(), TimeBase::Real);
  // Made before any panel, so the "Background" that Modal adds later lies in front of it.
  Shade(overlay);
  return overlay;
}

SceneObject& Modal(SceneObject& overlay, std::string title, Vec2 size) {
  // The name must stay "Background": the tracks in PopInAndOut look the child up by it.
  SceneObject& panel = Panel(overlay, "Background", Sized(size));
  if (!title.empty()) Ribbon(panel, std::move(title));
  return panel;
}

SceneObject& ButtonRow(SceneObject& panel) {
  return Row(panel, "Buttons", BottomBand(3 * GRID, BUTTON_SIZE.y, 3 * GRID), 3 * GRID);
}

}  // namespace theme
