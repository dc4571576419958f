#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/behavior/behavior_tree.h"
#include "engine/scene/component.h"

class JsonObject;

// Makes a fresh node, with all below it, for each copy of a tree.
using NodeRecipe = std::function<std::unique_ptr<ILeafNode>()>;
using NodeReaders = std::map<std::string, std::function<NodeRecipe(JsonObject&)>>;

template <std::derived_from<ILeafNode> Node, class... Args>
NodeRecipe RecipeOf(Args... args) {
  return [args...] { return std::make_unique<Node>(args...); };
}

// Holds a behaviour tree, which does nothing until its owner ticks it.
class BehaviorTreeRunner final : public Component {
 public:
  // Lets this run's templates name the component, with the stock nodes and the game's own actions.
  static void AddReader(NodeReaders actions);

  explicit BehaviorTreeRunner(std::unique_ptr<ILeafNode> root) : _tree(std::move(root)) {}

  void Tick(float deltaTime) { _tree.Tick(deltaTime); }

 private:
  BehaviorTree _tree;
};
