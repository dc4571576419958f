#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/routines/routine.h"

class SceneObject;
class Transform;

// A piece of behaviour on a scene object, which owns it. The engine calls the handlers below; an error ends
// that one call and goes to the fault sink. A constructor sets defaults only: the component has no object
// yet.
class Component : public Tracked, public std::enable_shared_from_this<Component> {
 public:
  virtual ~Component() = default;

  // These throw once the component is destroyed, which only a holder of `Share` can come to see.
  SceneObject& object() const;
  Transform& transform() const;
  bool destroyed() const { return !life().alive(); }

  bool enabled() const { return _enabled; }
  void set_enabled(bool enabled);
  // Created and enabled, on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const { return _running; }

  // Takes this component alone off its object at the end of the frame.
  void Destroy();

  // Runs the routine's first step now. It stops when the object is switched off or this component is
  // destroyed, but not when the component is merely disabled. On an inactive object nothing starts.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // Once, inside the call that first makes the component active in the hierarchy, even when it is disabled.
  virtual void Created() {}
  // Once, after every `Created` of that moment and before the first `Frame`, `PhysicsStep` or contact.
  virtual void Started() {}
  virtual void Enabled() {}
  virtual void Disabled() {}
  // Only for what was created. Whatever goes in the same moment can still be reached from here.
  virtual void Destroyed() {}
  virtual void Paused(bool /*paused*/) {}

  virtual void PhysicsStep() {}
  virtual void Frame() {}
  virtual void LateFrame() {}

  // `other` is the other collider's own object.
  virtual void ContactBegan(SceneObject& /*other*/) {}
  virtual void ContactStayed(SceneObject& /*other*/) {}
  virtual void ContactEnded(SceneObject& /*other*/) {}
  // Whether the class has a contact handler and the component is ready for it.
  bool takesContacts() const { return _handlers.contacts && _running && _started; }

  // An event of a clip that an animator on the same object plays. A component answers the names it knows.
  virtual void AnimationEvent(std::string_view /*name*/) {}

 protected:
  Component() = default;

 private:
  friend class ComponentSchedule;
  friend class SceneObject;

  // Which of the frequent handlers a class overrides; the engine never visits it for the others.
  struct Handlers {
    bool physicsStep = false, frame = false, lateFrame = false, contacts = false;
  };

  // A handler that `T` leaves alone is still named as a member of `Component`, and is public.
  template <class T>
  static constexpr Handlers HandlersOf() {
    using Plain = void (Component::*)();
    using Contact = void (Component::*)(SceneObject&);
    return {.physicsStep = !requires(Plain inherited){inherited = &T::PhysicsStep;
  }
  , .frame = !requires(Plain inherited) { inherited = &T::Frame; }
  , .lateFrame = !requires(Plain inherited) { inherited = &T::LateFrame; }
  , .contacts = !requires(Contact inherited) {
    inherited = &T::ContactBegan;
    inherited = &T::ContactStayed;
    inherited = &T::ContactEnded;
  }
  ,
};
}

// Calls `Created`, `Enabled` or `Disabled` as the component's and its object's switches now demand.
void FollowSwitches();
void Call(void (Component::*handler)());
void ReportFault() const;
void BeginDestruction();
void EndDestruction();

SceneObject* _object = nullptr;
Handlers _handlers;
bool _enabled = true;
bool _created = false;
bool _started = false;
bool _running = false;
bool _dying = false;
bool _hostsRoutines = false;
}
;

// Shared ownership, for a holder that must go on reading a component's fields after its object is gone.
template <std::derived_from<Component> T>
std::shared_ptr<T> Share(T& component) {
  return std::static_pointer_cast<T>(component.shared_from_this());
}
