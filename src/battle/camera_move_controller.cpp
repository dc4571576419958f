/*
 * Moves and zooms the battle camera from touches and the wheel. A press starts two routines side
 * by side: `Pan` acts while one finger is down and `Pinch` while two are, so they do not compete.
 * Changes of size go through `CheckOrthoGraphicSize`, which clamps them and notes the size that
 * `Destroyed` stores. `LateFrame` then pulls the view back to the lane, so the code that moves it
 * need not check the ends.
 */
#include "battle/camera_move_controller.h"

#include <algorithm>
#include <optional>

#include "app/base/option_store.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"

namespace {

// How much further the view moves than the finger.
constexpr float PAN_GAIN = 2;
// Fingers wobble as they come down.
constexpr int SETTLING_MOVES = 3;
// With the default limits of 4 and 9, ten notches cover the whole range.
constexpr float SIZE_PER_NOTCH = 0.5f;

void MoveAlongLane(Camera& camera, float distance) {
  camera.transform().set_position(camera.transform().position() + Vec2(distance, 0));
}

}  // namespace

// Also compares each touch with itself, which adds a distance of 0, so fewer than two touches give
// 0.
float CameraMoveController::GetMaxLength(std::span<const Touch> touches) {
  const Camera& camera = Camera::main();
  float longest = 0;
  for (const Touch& a : touches) {
    for (const Touch& b : touches) {
      longest = std::max(longest, glm::distance(camera.ScreenToWorldPoint(a.position),
                                                camera.ScreenToWorldPoint(b.position)));
    }
  }
  return longest;
}

Vec2 CameraMoveController::GetCenter(std::span<const Touch> touches) {
  Vec2 center(0.0f);
  // Divides before adding, so an empty span gives (0, 0) without a division by zero. Touches at
  // (0, 0) and (100, 50) give (50, 25).
  for (const Touch& touch : touches) center += touch.position / static_cast<float>(touches.size());
  return center;
}

void CameraMoveController::CheckOrthoGraphicSize(Camera& camera) {
  cameraSize = camera.orthographicSize = std::clamp(camera.orthographicSize, cameraSizeMin, cameraSizeMax);
}

void CameraMoveController::AddCameraOrthographicSize(float v) {
  Camera& camera = Camera::main();
  camera.orthographicSize += v;
  CheckOrthoGraphicSize(camera);
}

void CameraMoveController::Started() {
  Camera& camera = Camera::main();
  // The current size is the fallback for a first battle. The clamp that follows also covers a
  // stored size outside this scene's limits.
  camera.orthographicSize = OptionStore::GetFloat(PREF_KEY, camera.orthographicSize);
  CheckOrthoGraphicSize(camera);
}

void CameraMoveController::Frame() {
  if (Input::wheel() != 0 && !IsOverControls(Input::pointerPosition())) {
    // A positive wheel makes the size smaller, which brings the view closer.
    AddCameraOrthographicSize(-Input::wheel() * SIZE_PER_NOTCH);
  }
  if (!Input::pressed()) return;
  StopAllRoutines();  // The last gesture may have ended within this same frame.
  StartRoutine(Pan());
  StartRoutine(Pinch());
}

void CameraMoveController::LateFrame() {
  Camera& camera = Camera::main();
  const float left = leftLimit->transform().position().x, right = rightLimit->transform().position().x;
  // With the lane from -10 to 10, a view 10 wide at -9 and a margin of 0.2, the margin's edge is
  // at -12. `pastLeft` is then 2, and the camera moves to -7.
  const float pastLeft = left - camera.ViewportToWorldPoint({cameraMoveLimitOffsset, 0.5f}).x;
  const float pastRight = camera.ViewportToWorldPoint({1 - cameraMoveLimitOffsset, 0.5f}).x - right;
  // A view too wide for the lane is past one end wherever it stands, and would be thrown from side to side.
  if (pastLeft + pastRight > 0) {
    // The sum is the view's width between the margins minus the lane's length, so it does not
    // depend on where the camera stands. Centring gives one stable place.
    MoveAlongLane(camera, (left + right) / 2 - camera.transform().position().x);
  } else if (pastLeft > 0) {
    MoveAlongLane(camera, pastLeft);
  } else if (pastRight > 0) {
    MoveAlongLane(camera, -pastRight);
  }
}

void CameraMoveController::Destroyed() {
  // A size of 0 means `Started` never ran, and storing it would overwrite the player's zoom.
  if (cameraSize > 0) OptionStore::SetFloat(PREF_KEY, cameraSize);
}

bool CameraMoveController::IsOverControls(Vec2 point) const {
  return std::ranges::any_of(touchDisabledArea, [point](const Ref<SceneObject>& area) {
    return area->activeInHierarchy() && Canvas::ScreenRect(*area).Contains(point);
  });
}

Routine CameraMoveController::Pan() {
  std::optional<Vec2> last;
  while (!Input::touches().empty()) {
    const Vec2 point = Input::touches().front().position;
    if (Input::touches().size() == 1 && !IsOverControls(point)) {
      Camera& camera = Camera::main();
      // Both points are converted with the camera as it is now, so its own movement since the last
      // frame does not count as the finger's. The first sample is compared with itself and moves
      // nothing.
      const Vec2 moved = camera.ScreenToWorldPoint(point) - camera.ScreenToWorldPoint(last.value_or(point));
      MoveAlongLane(camera, -PAN_GAIN * moved.x);
      last = point;
    }
    co_await NextFrame();
  }
}

Routine CameraMoveController::Pinch() {
  co_await NextFrame();  // For the second finger.
  std::vector<Touch> last;
  int moves = 0;
  while (Input::touches().size() >= 2) {
    if (const auto touches = Input::touches(); touches.size() == 2) {
      // The first sample has nothing to compare with and is not counted. The next three are
      // dropped, and the fourth change is the first to zoom. Fingers moving apart give a negative
      // amount and zoom in.
      if (!last.empty() && ++moves > SETTLING_MOVES)
        AddCameraOrthographicSize(GetMaxLength(last) - GetMaxLength(touches));
      // Updated during the dropped moves too, so the first zoom covers one step and not the whole
      // wobble.
      last.assign(touches.begin(), touches.end());
    }
    co_await NextFrame();
  }
}
