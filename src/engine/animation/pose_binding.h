#pragma once

#include <span>
#include <vector>

#include "engine/animation/animator_graph.h"
#include "engine/scene/scene_object.h"

// Ties the channels of a graph to the objects below one animator, remembering how they stood, so that putting
// on a pose needs no search. What is destroyed later is left out.
class PoseBinding final {
 public:
  // Throws when a channel's path leads nowhere.
  PoseBinding(const AnimatorGraph& graph, SceneObject& root);

  void ApplySwitches(std::span<const float> pose) const;
  void ApplyLooks(std::span<const float> pose) const;

 private:
  // One number of the scene, and all the channels that bear on it.
  struct Target {
    LifeToken life;
    SceneObject* object;
    Animated property;
    float* colorChannel;
    float rest;
    std::vector<std::size_t> channels;
  };

  void Bind(SceneObject& object, const AnimatorGraph::Channel& channel, std::size_t index);
  void BindColor(SceneObject& object, const AnimatorGraph::Channel& channel, std::size_t index);
  void Add(Target target, std::size_t channel);
  static void Write(const Target& target, float value);

  std::vector<Target> _looks, _switches;
};
