/*
 * Shows one line of text in a pill, then fades it out and removes it. Show first dismisses a toast
 * that is still up, builds the new one as a surface with its own canvas, and leaves the removal to
 * the end of the fade.
 */
#include "platform/system/toast.h"

#include "engine/animation/tween.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/text.h"
#include "engine/scene/scenes.h"
#include "platform/system/system_ui.h"

using namespace system_ui;

namespace {

constexpr float SHOWN_SECONDS = 2;
constexpr float FADE_SECONDS = 0.3f;
constexpr float HEIGHT = 60;
constexpr float PADDING = 32;
constexpr float WIDEST = 960;

void Build(SceneObject& toast, const std::string& message) {
  toast.Add<Canvas>(SORTING_ORDER + 1);  // Also in front of sheets that open later.
  // A text 200 wide gets a pill of 264. From 896 on the pill stays at 960, and the text uses up
  // the padding before it has to shrink.
  const float width = std::min(TextLayout::Measure(message, {.markup = false}).x + 2 * PADDING, WIDEST);
  SceneObject& pill = AddPicture(toast, "Pill", SystemPicture("pill"),
                                 {(SCREEN_SIZE.x - width) / 2, SCREEN_SIZE.y - 2.5f * HEIGHT, width, HEIGHT},
                                 INK.WithAlpha(0.92f));
  AddLabel(pill, "Message", message, {0, 0, width, HEIGHT}, {.color = colors::WHITE, .align = Align::Center});
}

}  // namespace

void Toast::Show(const std::string& message) {
  if (const Ref<SceneObject> last = Scenes::Find("System/Toast")) Dismiss(*last);
  SceneObject& toast = AddSurface("Toast", [&](SceneObject& object) { Build(object, message); });
  // The fade starts after 2 seconds and takes 0.3, so the toast is dismissed about 2.3 seconds
  // after it appears.
  tween::Fade(toast.Add<CanvasGroup>(), 0, FADE_SECONDS)
      .In(TimeBase::Real)
      .Delayed(SHOWN_SECONDS)
      .OnComplete([&toast] { Dismiss(toast); });
}
