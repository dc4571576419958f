#pragma once

#include <string>
#include <vector>

#include "engine/animation/ease.h"

// What a track moves. Its values are relative to how the object stood when the animator first posed it: X, Y
// and Rotation are added; scales and colour channels multiply, so build a thing opaque and let a clip hide
// it. Colour goes to the object's sprite or graphic; Alpha goes to its group instead when it has one. Active
// is 0 or 1 and holds until the next key.
enum class Animated { X, Y, Rotation, Scale, ScaleX, ScaleY, Red, Green, Blue, Alpha, Active };

struct Keyframe {
  float time, value;
};

struct AnimationTrack {
  std::string path;  // From the animator's object, which is "".
  Animated property;
  std::vector<Keyframe> keys;  // In order of time.
  Ease ease = Ease::Linear;    // Of each span between two keys.
  bool deep = false;           // A colour channel also reaches everything below the object.
};

struct ClipEvent {
  float time;
  std::string name;
};

// A clip under the name by which transitions know it. Without `loop` or `next`, its last pose holds.
struct AnimatorState {
  std::string name;
  std::vector<AnimationTrack> tracks;
  std::vector<ClipEvent> events;
  bool loop = false;
  std::string next;
  float length = 0;  // At least the time of the last key or event.
};

// Names exactly one of a trigger, a boolean that must be on, and a boolean that must be off.
struct AnimatorTransition {
  std::vector<std::string> from;  // Empty for any state.
  std::string to;
  std::string trigger, when, unless;
};

// Everything an animator can play. It begins in the first state and takes the first transition that applies.
// What one state animates and another does not is at rest in the other.
//
//   AnimatorState show{"show", {{"Panel", Animated::Scale, {{0, 0.8f}, {0.15f, 1}}, Ease::OutBack}},
//                      {{0.15f, "OnShowAnimationFinish"}}};
//   object.Add<Animator>(AnimatorController{{{"idle"}, show}, {{.to = "show", .trigger = "show"}}});
struct AnimatorController {
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  float fade = 0;  // Seconds over which a state takes over from the pose before it.
};
