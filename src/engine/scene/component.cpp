/*
 * Carries a component through its life by comparing what its switches demand with what it was last
 * told. `FollowSwitches` does this after each change, enrolling the component once and queueing
 * its start. Destruction has two steps: handlers run first, with the object still reachable, and
 * only then does the life end.
 */
#include "engine/scene/component.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "engine/core/faults.h"
#include "engine/core/type_name.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/component_schedule.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

SceneObject& Component::object() const {
  if (_object == nullptr) throw std::runtime_error(TypeName(typeid(*this)) + " is on no object");
  return *_object;
}

Transform& Component::transform() const { return object().transform(); }

void Component::set_enabled(bool enabled) {
  _enabled = enabled;
  if (_object != nullptr) FollowSwitches();
}

void Component::Destroy() { Scenes::DestroyLater(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (_object == nullptr || _dying || !_object->activeInHierarchy()) return {};
  // Set before `Start`, whose immediate first step may itself call `StopAllRoutines`.
  _hostsRoutines = true;
  return Scheduler::current().Start(std::move(routine), this);
}

void Component::StopAllRoutines() {
  if (std::exchange(_hostsRoutines, false)) Scheduler::current().StopAllOf(*this);
}

void Component::FollowSwitches() {
  // Comes before the early return below, because a disabled component may still have routines when
  // its object goes inactive.
  if (!_object->activeInHierarchy()) StopAllRoutines();
  if (!_created && !_dying && _object->activeInHierarchy()) {
    _created = true;
    ComponentSchedule::current().Enrol(*this);
    Call(&Component::Created);
  }
  // Worked out after `Created`, which may change the switches: if it calls `set_enabled(false)`,
  // this is false and `Enabled` is not called.
  const bool should_run = _created && _enabled && !_dying && _object->activeInHierarchy();
  if (should_run == _running) return;
  _running = should_run;
  if (_running && !_started) ComponentSchedule::current().QueueStart(*this);
  Call(_running ? &Component::Enabled : &Component::Disabled);
}

void Component::Call(void (Component::*handler)()) {
  try {
    (this->*handler)();
  } catch (...) {
    ReportFault();
  }
}

void Component::ReportFault() const {
  Faults::Report(fmt::format("{} on {}", TypeName(typeid(*this)), _object->path()), std::current_exception());
}

void Component::BeginDestruction() {
  if (std::exchange(_dying, true)) return;
  FollowSwitches();
  // `FollowSwitches` stops routines only on an inactive object, and this one may still be active.
  StopAllRoutines();
  if (_created) Call(&Component::Destroyed);
}

void Component::EndDestruction() {
  BeginDestruction();  // A `Destroyed` handler may have added this one.
  if (_created) ComponentSchedule::current().NoteDeparture();
  EndLife();
  // Cleared last, since `FollowSwitches` and `ReportFault` use `_object` unchecked.
  _object = nullptr;
}
