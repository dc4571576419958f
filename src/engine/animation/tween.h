#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "engine/animation/ease.h"
#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

// A yoyo plays every second loop backwards; an incremental loop goes on from where the one before ended.
enum class LoopType { Restart, Yoyo, Incremental };

struct TweenRecord;

// Names a value on its way from where it stood when the tween was made to a goal. It runs in game time with
// the default ease unless told otherwise, also while its target is switched off, and ends silently with its
// target. Dropping the handle does not stop it; a default one names none.
//
//   tween::Move(card, slot, 0.3f).Using(Ease::OutBack).OnComplete([] { ... });
class Tween final {
 public:
  static constexpr int FOREVER = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<TweenRecord> record) : _record(std::move(record)) {}

  Tween Using(Ease ease) const;
  Tween In(TimeBase base) const;
  Tween Delayed(float seconds) const;
  Tween Loops(int count, LoopType type = LoopType::Restart) const;
  Tween OnComplete(std::function<void()> action) const;

  bool running() const;
  // Leaves the value where it is and calls nothing. Safe at any time.
  void Kill() const;

 private:
  std::weak_ptr<TweenRecord> _record;
};

// A new tween takes the place of one that is moving the same property of the same target.
namespace tween {

// To an anchored position, which for a world object is its local position.
Tween Move(SceneObject& object, Vec2 to, float seconds);
// By way of every angle between, so 360 from 0 is a full turn.
Tween Rotate(SceneObject& object, float degrees, float seconds);
Tween Scale(SceneObject& object, Vec2 to, float seconds);
Tween Scale(SceneObject& object, float to, float seconds);
// Hands `apply` the values from `from` to `to` for as long as `owner` lives.
Tween Value(Component& owner, float from, float to, float seconds, std::function<void(float)> apply);

// Of a field of `owner`.
Tween Field(Component& owner, float& field, float to, float seconds);
Tween Field(Component& owner, Color& field, Color to, float seconds);

// Of a sprite or a graphic.
template <std::derived_from<Component> T>
Tween Tint(T& target, Color to, float seconds) {
  return Field(target, target.color, to, seconds);
}

// Of a sprite, a graphic or a group.
template <std::derived_from<Component> T>
Tween Fade(T& target, float to, float seconds) {
  if constexpr (requires { target.alpha; }) {
    return Field(target, target.alpha, to, seconds);
  } else {
    return Field(target, target.color.a, to, seconds);
  }
}

// Kills the tweens of an object and of its components.
void KillAll(const SceneObject& object);

// For tweens made from now on. A run begins with `OutQuad`.
void SetDefaultEase(Ease ease);

// The frame loop's.
void AdvanceAll();

}  // namespace tween
