/*
 * Builds the overlay shown during a scene change: a camera, a canvas with backdrop and shade, and
 * a LoadProgressView on that canvas. The view finds nothing by itself here, so its walker, texts
 * and gauge are created first and handed over one by one.
 */
#include "scenes/loading_scene.h"

#include "app/base/game_utils.h"
#include "app/base/load_progress_view.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "platform/packaged_resources.h"
#include "scenes/theme/theme.h"

namespace {

// In front of whatever the scene that is leaving draws.
constexpr int OVERLAY_ORDER = 50'000;

SceneObject& Walker(Scene& scene) {
  SceneObject& walker =
      Instantiate(PackagedResources::LoadTemplate("templates/LoadingWalker"), scene.Add("Walker"));
  walker.transform().set_scale(1.6f);
  // At 50,100 the walker sorts above the canvas, which has order 50,000. With a lower order the
  // backdrop would hide it.
  return GameUtils::SetUnitOrderInLayer(walker, OVERLAY_ORDER + 100);
}

}  // namespace

void BuildLoadingScene(Scene& scene) {
  using namespace theme;
  scene.Add("Camera").Add<Camera>();
  SceneObject& canvas = scene.Add("LoadingCanvas");
  canvas.Add<Canvas>(OVERLAY_ORDER);
  Backdrop(canvas);
  Shade(canvas);

  auto& view = canvas.Add<LoadProgressView>();
  view.unit = Walker(scene);
  view.loadingText =
      Label(canvas, "LoadingText", "Now Loading...", At(anchor::CENTER, {0, -40}, {480, 48}), HEADING);
  view.slider = Gauge(canvas, "Progress", At(anchor::CENTER, {0, -88}, {560, 24}));
  view.message = Label(canvas, "Message", "", At(anchor::CENTER, {0, -128}, {720, 32}), BODY);
  view.precaution = Label(canvas, "Precaution", "読み込みが終わるまで、このままお待ちください。",
                          BottomBand(48, 32), CAPTION);
}
