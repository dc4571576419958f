#pragma once

#include <span>
#include <vector>

#include "battle/units/scaling.h"
#include "engine/core/event.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

class Camera;

// Lets the player look along the lane, also while the game is stopped: one finger pans, two fingers or the
// wheel zoom, and the lane's ends never come further into the view than a margin. The zoom is kept from
// battle to battle.
class CameraMoveController final : public Component {
 public:
  static constexpr const char* PREF_KEY = "CAMERA_SIZE";

  using ScaleEvent = Event<Scaling>;

  Ref<SceneObject> leftLimit, rightLimit;
  // A touch on one of these, while it is active, does not pan.
  std::vector<Ref<SceneObject>> touchDisabledArea;
  // The margin, as a share of the view's width.
  float cameraMoveLimitOffsset = 0.2f;
  float cameraSizeMin = 4;
  float cameraSizeMax = 9;

  // The widest distance between two of the touches in world units, and their middle as a screen point.
  static float GetMaxLength(std::span<const Touch> touches);
  static Vec2 GetCenter(std::span<const Touch> touches);

  void CheckOrthoGraphicSize(Camera& camera);
  void AddCameraOrthographicSize(float v);

  void Started() override;
  void Frame() override;
  void LateFrame() override;
  void Destroyed() override;

 private:
  bool IsOverControls(Vec2 point) const;
  Routine Pan();
  Routine Pinch();

  // Nothing raises it: a pinch changes the camera's size directly.
  ScaleEvent _scaleEvent;
  // 0 until the battle has started.
  float cameraSize = 0;
};
