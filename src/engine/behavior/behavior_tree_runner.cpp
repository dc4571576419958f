/*
 * Turns the JSON of a behaviour tree into a recipe that builds a fresh tree for each object.
 * `ReadNode` and `ReadFields` work down through the children by way of `ReadComposite`, so the
 * JSON is read once and later copies only run the recipes.
 */
#include "engine/behavior/behavior_tree_runner.h"

#include "engine/behavior/stock_nodes.h"
#include "engine/templates/component_readers.h"

namespace {

constexpr int DEEPEST_NESTING = 32;

NodeRecipe ReadNode(const JsonValue& value, const NodeReaders& actions, int depth);

template <class Composite>
NodeRecipe ReadComposite(JsonObject& json, const NodeReaders& actions, int depth) {
  std::vector<NodeRecipe> children;
  for (const JsonValue& child : json.Need("children").Items())
    children.push_back(ReadNode(child, actions, depth + 1));
  // The recipes are captured by value and outlive the JSON. Each call makes new nodes, so no two
  // trees share a running position.
  return [children] {
    auto node = std::make_unique<Composite>();
    for (const NodeRecipe& child : children) node->AddChild(child());
    return node;
  };
}

NodeRecipe ReadFields(JsonObject& json, const NodeReaders& actions, int depth) {
  const JsonValue kind = json.Need("node");
  const std::string name = kind.Text();
  if (name == "Sequence") return ReadComposite<SequenceNode>(json, actions, depth);
  if (name == "Selector") return ReadComposite<SelectorNode>(json, actions, depth);
  if (name == "Repeat") return ReadComposite<RepeatNode>(json, actions, depth);
  if (name == "Wait") return RecipeOf<WaitNode>(json.Need("seconds").As<float>());
  if (name == "RandomInt")
    return RecipeOf<RandomIntNode>(json.Need("variable").Text(), json.Need("below").As<int>());
  // Stock names are matched first, so a game action that bears one of them is never reached.
  const auto action = actions.find(name);
  if (action == actions.end()) kind.FailUnknown();
  return action->second(json);
}

NodeRecipe ReadNode(const JsonValue& value, const NodeReaders& actions, int depth) {
  // The root has depth 0, so 33 levels pass and the next fails.
  if (depth > DEEPEST_NESTING) value.Fail("nested too deeply");
  NodeRecipe recipe;
  JsonObject::Read(value, [&](JsonObject& json) { recipe = ReadFields(json, actions, depth); });
  return recipe;
}

}  // namespace

void BehaviorTreeRunner::AddReader(NodeReaders actions) {
  const auto read = [actions = std::move(actions)](JsonObject& json, const auto&) -> ComponentRecipe {
    // `ReadNode` runs here, as the template is read; `root()` runs for each object.
    return [root = ReadNode(json.Need("root"), actions, 0)](SceneObject& object) -> Component& {
      return object.Add<BehaviorTreeRunner>(root());
    };
  };
  ComponentReaders::current().Add("BehaviorTreeRunner", ComponentReaders::Reader(read));
}
