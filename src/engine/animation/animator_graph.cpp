/*
 * Turns a controller's named description into tables that can be played by index, and works out
 * poses from them. The constructor adds the states first, which also gathers the channels, and
 * only then resolves names, since a state or transition may refer to any state. Sample fills a
 * pose in channel order: rest values first, then the chosen state's curves over them. Unknown
 * names and tracks without ordered keys throw during construction, so Sample does not look for
 * them.
 */
#include "engine/animation/animator_graph.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/clock.h"

namespace {

// The harmonic mean of the slopes on either side, and level at a turning point: the curve never overshoots a
// key. A loop's two ends count as one key.
std::vector<float> SmoothSlopes(const std::vector<Keyframe>& keys, bool loop) {
  std::vector<float> slopes(keys.size(), 0.0f);
  // With two keys or fewer there is no inner key to shape, so the ends stay level.
  if (keys.size() < 3) return slopes;
  const auto span_slope = [&](std::size_t i) {
    const float time = keys[i + 1].time - keys[i].time;
    return time > 0 ? (keys[i + 1].value - keys[i].value) / time : 0.0f;
  };
  // Slopes of 1 and 3 join to 1.5. Asking for equal signs also keeps the divisor from being zero.
  const auto join = [](float in, float out) { return in * out > 0 ? 2 * in * out / (in + out) : 0.0f; };
  for (std::size_t i = 1; i + 1 < keys.size(); ++i) slopes[i] = join(span_slope(i - 1), span_slope(i));
  if (loop) slopes.front() = slopes.back() = join(span_slope(keys.size() - 2), span_slope(0));
  return slopes;
}

float ValueAt(const AnimatorGraph::Curve& curve, float time, bool stepped) {
  const std::vector<Keyframe>& keys = curve.keys;
  // Finds the first key later than the time, so of several keys at one time the last counts.
  // ROUNDING lets a time just short of a key already reach it.
  const std::size_t after =
      std::ranges::upper_bound(keys, time + Clock::ROUNDING, {}, &Keyframe::time) - keys.begin();
  if (after == 0) return keys.front().value;
  if (after == keys.size() || stepped) return keys[after - 1].value;
  const Keyframe a = keys[after - 1], b = keys[after];
  // The span is above zero here, because b lies after the time sought and a does not.
  const float span = b.time - a.time, t = (time - a.time) / span;
  const float value = a.value + (b.value - a.value) * Eased(curve.ease, t);
  if (curve.ease != Ease::Smooth) return value;
  // Adds the slopes' share of a cubic Hermite curve. It vanishes at t = 0 and t = 1, which leaves
  // the keys' values alone; with a span of 1, t = 0.5 and slopes of 1.5 and 0 it adds 0.1875.
  return value + span * t * (1 - t) * (curve.slopes[after - 1] * (1 - t) - curve.slopes[after] * t);
}

}  // namespace

float AnimatorGraph::Channel::rest() const {
  if (property == Animated::Active) return ACTIVE_AS_BUILT;
  // Relies on the order of Animated: X, Y and Rotation come first and are added, while the scales
  // and colours after them multiply.
  return property <= Animated::Rotation ? 0 : 1;
}

AnimatorGraph::AnimatorGraph(const AnimatorController& controller) : _fade(controller.fade) {
  if (controller.states.empty()) throw std::runtime_error("an animator needs a state");
  for (const AnimatorState& state : controller.states) AddState(state);
  for (std::size_t i = 0; i < _states.size(); ++i) {
    if (const std::string& next = controller.states[i].next; !next.empty())
      _states[i].next = StateIndex(next);
  }
  for (const AnimatorTransition& transition : controller.transitions) AddTransition(transition);
}

void AnimatorGraph::Sample(std::size_t state, float time, std::span<float> pose) const {
  std::ranges::transform(_channels, pose.begin(), &Channel::rest);
  for (const Curve& curve : _states[state].curves) {
    pose[curve.channel] = ValueAt(curve, time, _channels[curve.channel].property == Animated::Active);
  }
}

std::size_t AnimatorGraph::StateIndex(const std::string& name) const {
  const auto found = std::ranges::find(_states, name, &State::name);
  if (found == _states.end()) throw std::runtime_error("no animator state \"" + name + '"');
  return found - _states.begin();
}

void AnimatorGraph::AddState(const AnimatorState& source) {
  State state{.name = source.name, .events = source.events, .length = source.length, .loop = source.loop};
  // Stable, so that events at the same time keep the order in which they were given.
  std::ranges::stable_sort(state.events, {}, &ClipEvent::time);
  // A length of 0.1 with an event at 0.15 becomes 0.15, so the clip does not end before its last
  // event.
  if (!state.events.empty()) state.length = std::max(state.length, state.events.back().time);
  for (const AnimationTrack& track : source.tracks) {
    state.curves.push_back(MakeCurve(track, source.loop));
    // MakeCurve has already refused a track without keys, so there is a last one to read.
    state.length = std::max(state.length, track.keys.back().time);
  }
  _states.push_back(std::move(state));
}

AnimatorGraph::Curve AnimatorGraph::MakeCurve(const AnimationTrack& track, bool loop) {
  if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Keyframe::time)) {
    throw std::runtime_error("the track of \"" + track.path + "\" needs keys in order of time");
  }
  const Channel channel{track.path, track.property, track.deep};
  // States that animate the same property of the same path, equally deep, share a channel. New
  // ones go at the end, so indices already held by curves stay valid.
  const std::size_t index = std::ranges::find(_channels, channel) - _channels.begin();
  if (index == _channels.size()) _channels.push_back(channel);
  _switchesObjects |= track.property == Animated::Active;
  Curve curve{index, track.ease, track.keys};
  if (track.ease == Ease::Smooth) curve.slopes = SmoothSlopes(track.keys, loop);
  return curve;
}

void AnimatorGraph::AddTransition(const AnimatorTransition& source) {
  // Each name that is filled in counts as 1, and the sum must be exactly 1.
  if (!source.trigger.empty() + !source.when.empty() + !source.unless.empty() != 1) {
    throw std::runtime_error("the transition to \"" + source.to + "\" needs one of trigger, when and unless");
  }
  using enum Transition::Kind;
  const Transition::Kind kind = !source.trigger.empty() ? Trigger : !source.when.empty() ? When : Unless;
  // An empty list of origins starts every entry as true. Just one of the three names is filled in,
  // so joining them yields that one.
  Transition transition{std::vector<bool>(_states.size(), source.from.empty()), StateIndex(source.to), kind,
                        source.trigger + source.when + source.unless};
  for (const std::string& from : source.from) transition.leaves[StateIndex(from)] = true;
  // A trigger may restart its state; a boolean would do so in every frame.
  if (kind != Trigger) transition.leaves[transition.to] = false;
  _transitions.push_back(std::move(transition));
}
