#pragma once

#include <vector>

#include "engine/scene/component.h"

// Who gets which handler in a frame: the created components, in the order of their creation.
class ComponentSchedule final {
 public:
  static ComponentSchedule& current();

  void Enrol(Component& component);
  void QueueStart(Component& component);
  void NoteDeparture() { _hasDeparted = true; }

  // Starts whatever waits for it, and whatever that brings to life.
  void RunStarts();
  void RunPhysicsSteps() { RunEach(_physicsStep, &Component::PhysicsStep); }
  void RunFrames() { RunEach(_frame, &Component::Frame); }
  void RunLateFrames() { RunEach(_lateFrame, &Component::LateFrame); }
  void RunPaused(bool paused);
  // Drops the entries of destroyed components. Not while a handler runs.
  void Prune();

 private:
  using List = std::vector<Ref<Component>>;

  void RunEach(const List& list, void (Component::*handler)());

  List _all, _waitingToStart, _physicsStep, _frame, _lateFrame;
  bool _hasDeparted = false;
};
