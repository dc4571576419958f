#pragma once

#include <utility>

#include "engine/core/clock.h"
#include "engine/scene/component.h"

// The base of a component that wants a call at an interval of game time instead of in every frame. Time
// beyond the interval is not carried over, so a long frame brings one call and not a burst.
class IntervalUpdateComponent : public Component {
 public:
  float interval = 0.1f;

  void Frame() override {
    _time += Clock::deltaTime();
    if (_time >= interval) UpdateEvent(std::exchange(_time, 0.0f));
  }

 protected:
  // `deltaTime` is the time since the last call.
  virtual void UpdateEvent(float deltaTime) = 0;

 private:
  float _time = 0;
};
