#include "engine/animation/animator.h"

#include <algorithm>
#include <utility>

#include "engine/animation/animator_graph.h"
#include "engine/animation/pose_binding.h"
#include "engine/core/faults.h"
#include "engine/core/run.h"

namespace {

using Transition = AnimatorGraph::Transition;

// Bounds a frame's work whatever the clips' lengths.
constexpr int MOST_CLIPS_IN_A_FRAME = 100;

const RunLocal<std::vector<Ref<Animator>>> animators;

}  // namespace

Animator::Animator(const AnimatorController& controller, TimeBase base)
    : Animator(std::make_shared<const AnimatorGraph>(controller)) {
  timeBase = base;
}

Animator::Animator(std::shared_ptr<const AnimatorGraph> graph)
    : _graph(std::move(graph)), _pose(_graph->channels().size()), _fadeFrom(_pose) {}

Animator::~Animator() = default;

void Animator::SetTrigger(std::string_view name) {
  if (!object().activeInHierarchy()) return;
  for (const Transition& way : _graph->transitions()) {
    if (way.kind == Transition::Kind::Trigger && way.leaves[_state] && way.parameter == name) {
      return Enter(way.to);
    }
  }
}

void Animator::SetBool(std::string_view name, bool value) {
  if (!value) {
    std::erase(_booleansOn, name);
  } else if (!GetBool(name)) {
    _booleansOn.emplace_back(name);
  }
}

bool Animator::GetBool(std::string_view name) const {
  return std::ranges::find(_booleansOn, name) != _booleansOn.end();
}

const std::string& Animator::state() const { return _graph->states()[_state].name; }

void Animator::AdvanceAll() {
  std::erase(*animators, nullptr);
  ForEachRunning(&Animator::Advance);
}

// Also catches whatever was switched on or triggered after the animators had their turn.
void Animator::PoseAllForDrawing() { ForEachRunning(&Animator::Pose); }

void Animator::Created() { animators->emplace_back(this); }

// Resetting now and not when it comes back keeps a trigger that is set while the object is being switched on.
void Animator::Disabled() {
  Restart(0);
  _booleansOn.clear();
  _begun = false;
}

void Animator::ForEachRunning(void (Animator::*action)()) {
  // By index: an event may create animators.
  const std::vector<Ref<Animator>>& all = *animators;
  for (std::size_t i = 0; i < all.size(); ++i) {
    Animator* animator = all[i].get();
    if (animator == nullptr || !animator->isActiveAndEnabled()) continue;
    try {
      (animator->*action)();
    } catch (...) {
      // Only a path that leads nowhere gets here, and it would again in every frame.
      Faults::Report("Animator on " + animator->object().path(), std::current_exception());
      animator->set_enabled(false);
    }
  }
}

void Animator::Advance() {
  FollowBooleans();
  _begun = true;
  PlayOn(Clock::deltaTime(timeBase));
  if (!isActiveAndEnabled()) return;
  if (std::exchange(_switchesStale, false) && _graph->switchesObjects()) {
    SamplePose();
    binding().ApplySwitches(_pose);
  }
  if (!posesOnlyWhenDrawn) Pose();
}

void Animator::FollowBooleans() {
  for (const Transition& way : _graph->transitions()) {
    if (way.kind == Transition::Kind::Trigger || !way.leaves[_state]) continue;
    if (GetBool(way.parameter) == (way.kind == Transition::Kind::When)) return Enter(way.to);
  }
}

void Animator::PlayOn(float seconds) {
  const AnimatorGraph::State& playing = _graph->states()[_state];
  // A finished clip stops writing, which leaves its objects to other code.
  if (playing.loop || _time < playing.length || _fadeLeft > 0) _looksStale = _switchesStale = true;
  _time += seconds;
  _fadeLeft -= std::min(seconds, _fadeLeft);
  for (int i = 0; i < MOST_CLIPS_IN_A_FRAME && RaiseDueEvents(); ++i) {
    const AnimatorGraph::State& state = _graph->states()[_state];
    const double beyond = _time - state.length;
    if (beyond < -Clock::ROUNDING) return;
    if (state.loop && state.length > 0) {
      _nextEvent = 0;
    } else if (state.next) {
      Enter(*state.next);
    } else {
      return;
    }
    _time = std::max(beyond, 0.0);
  }
}

// False when a handler has taken the animator elsewhere, which also drops the clip's remaining events.
bool Animator::RaiseDueEvents() {
  const std::vector<ClipEvent>& events = _graph->states()[_state].events;
  const unsigned restarts = _restarts;
  while (_nextEvent < events.size() && events[_nextEvent].time <= _time + Clock::ROUNDING) {
    const std::string& name = events[_nextEvent++].name;
    const auto& components = object().components();
    for (std::size_t i = 0; i < components.size(); ++i) {
      Faults::Guard(name, [&] { components[i]->AnimationEvent(name); });
    }
    if (_restarts != restarts) return false;
  }
  return true;
}

void Animator::Enter(std::size_t state) {
  // Fading from a still of the blend so far keeps a fade that is cut short smooth too.
  const bool fades = _begun && _graph->fade() > 0;
  if (fades) {
    SamplePose();
    _fadeFrom = _pose;
  }
  Restart(state);
  if (fades) _fadeLeft = _graph->fade();
}

void Animator::Restart(std::size_t state) {
  _state = state;
  _nextEvent = 0;
  _time = 0;
  _fadeLeft = 0;
  _looksStale = _switchesStale = true;
  ++_restarts;
}

void Animator::SamplePose() {
  _graph->Sample(_state, static_cast<float>(_time), _pose);
  if (_fadeLeft <= 0) return;
  const float old_share = Eased(Ease::Smooth, _fadeLeft / _graph->fade());
  for (std::size_t i = 0; i < _pose.size(); ++i) {
    if (_graph->channels()[i].property != Animated::Active)
      _pose[i] = Lerp(_pose[i], _fadeFrom[i], old_share);
  }
}

void Animator::Pose() {
  if (!std::exchange(_looksStale, false)) return;
  SamplePose();
  binding().ApplyLooks(_pose);
}

const PoseBinding& Animator::binding() {
  if (!_binding) _binding = std::make_unique<PoseBinding>(*_graph, object());
  return *_binding;
}
