#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/scene/component.h"

class AnimatorGraph;
class PoseBinding;

// Plays the clips of a controller on its object and those below, and hands their events to the components on
// its object: each once, however many a long frame passes. Switching the object off takes it back to its
// first state with every boolean off. Triggers and booleans that the controller does not know have no effect.
class Animator final : public Component {
 public:
  TimeBase timeBase = TimeBase::Game;
  // For clips that nothing but the eye depends on: states, events and on/off tracks run as ever, but the
  // pose is worked out only for frames that are drawn.
  bool posesOnlyWhenDrawn = false;

  explicit Animator(const AnimatorController& controller, TimeBase base = TimeBase::Game);
  explicit Animator(std::shared_ptr<const AnimatorGraph> graph);
  ~Animator() override;

  // Takes its transition at once. It is dropped when the object is off or no transition from here knows it.
  void SetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  const std::string& state() const;

  // The frame loop's, and the renderer's.
  static void AdvanceAll();
  static void PoseAllForDrawing();

  void Created() override;
  void Disabled() override;

 private:
  static void ForEachRunning(void (Animator::*action)());

  void Advance();
  void FollowBooleans();
  void PlayOn(float seconds);
  bool RaiseDueEvents();
  void Enter(std::size_t state);
  void Restart(std::size_t state);
  void SamplePose();
  void Pose();
  const PoseBinding& binding();

  std::shared_ptr<const AnimatorGraph> _graph;
  std::unique_ptr<PoseBinding> _binding;
  std::vector<std::string> _booleansOn;
  std::size_t _state = 0;
  std::size_t _nextEvent = 0;
  unsigned _restarts = 0;
  double _time = 0;
  float _fadeLeft = 0;
  bool _begun = false;  // Before that, there is no pose to fade from.
  bool _looksStale = true, _switchesStale = true;
  std::vector<float> _pose, _fadeFrom;
};
