#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"

// A controller checked and with its names resolved to indices. It never changes, so all copies of a template
// share one. A pose is one number for each channel: each property of an object that some state animates.
class AnimatorGraph final {
 public:
  struct Channel {
    std::string path;
    Animated property;
    bool deep;

    // The value that leaves the object as it was built.
    float rest() const;
    bool operator==(const Channel&) const = default;
  };

  struct Curve {
    std::size_t channel;
    Ease ease;
    std::vector<Keyframe> keys;
    std::vector<float> slopes;  // One a key, for `Ease::Smooth`.
  };

  struct State {
    std::string name;
    std::vector<Curve> curves;
    std::vector<ClipEvent> events;  // In order of time.
    float length;
    bool loop;
    std::optional<std::size_t> next;
  };

  struct Transition {
    enum class Kind { Trigger, When, Unless };

    std::vector<bool> leaves;  // One a state.
    std::size_t to;
    Kind kind;
    std::string parameter;
  };

  static constexpr float ACTIVE_AS_BUILT = -1;

  // Throws when a name leads nowhere or keys are out of order.
  explicit AnimatorGraph(const AnimatorController& controller);

  const std::vector<Channel>& channels() const { return _channels; }
  const std::vector<State>& states() const { return _states; }
  const std::vector<Transition>& transitions() const { return _transitions; }
  float fade() const { return _fade; }
  bool switchesObjects() const { return _switchesObjects; }

  void Sample(std::size_t state, float time, std::span<float> pose) const;

 private:
  std::size_t StateIndex(const std::string& name) const;
  void AddState(const AnimatorState& state);
  Curve MakeCurve(const AnimationTrack& track, bool loop);
  void AddTransition(const AnimatorTransition& transition);

  std::vector<Channel> _channels;
  std::vector<State> _states;
  std::vector<Transition> _transitions;
  float _fade;
  bool _switchesObjects = false;
};
