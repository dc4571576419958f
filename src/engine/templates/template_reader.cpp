/*
 * Reads a JSON document into a tree of `ObjectPlan`s and wraps it as a template whose copies
 * replay the plan. `ReadObject` recurses through children, and components that link to further
 * templates come back in by `LinkTemplate`. A single `Reading` serves the whole call, so nested
 * documents share its cache of followed names and its depth count. An error leaves `ReadTemplate`
 * as an exception and ends the reading.
 */
#include "engine/templates/template_reader.h"

#include <algorithm>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "engine/templates/component_readers.h"

namespace {

// Counts children and nested templates alike, so a template that contains itself runs into it too.
constexpr int DEEPEST_NESTING = 32;
// Counts names, not uses: a template linked twice is read once.
constexpr std::size_t MOST_NAMED_TEMPLATES = 64;

// One object of a template, ready to be built any number of times.
struct ObjectPlan {
  std::string name, tag, layer;
  bool active = true;
  Vec2 position{0.0f};
  float rotation = 0;
  Vec2 scale{1.0f};
  std::vector<Recipe> components;
  std::vector<ObjectPlan> children;

  bool HasPath(std::string_view path) const {
    if (path.empty()) return true;
    const std::size_t slash = path.find('/');
    const auto child = std::ranges::find(children, path.substr(0, slash), &ObjectPlan::name);
    // For "arm/hand" this finds the child "arm" and asks it for "hand"; an empty path is the
    // object itself. Among children with the same name the first one counts.
    return child != children.end() && (slash == path.npos || child->HasPath(path.substr(slash + 1)));
  }

  void Build(SceneObject& object) const {
    object.tag = tag;
    if (!layer.empty()) object.layer = layer;
    if (!active) object.SetActive(false);
    object.transform().set_anchoredPosition(position);
    object.transform().set_rotation(rotation);
    object.transform().set_scale(scale);
    // Components come before children, so a recipe runs while this plan's children do not exist
    // yet and must not look for them.
    for (const Recipe& add : components) add(object);
    for (const ObjectPlan& child : children) child.Build(object.AddChild(child.name));
  }
};

Template MakeTemplate(std::string name, ObjectPlan plan) {
  // Copies of the function share one plan through the pointer instead of copying the whole tree.
  return {std::move(name), [plan = std::make_shared<const ObjectPlan>(std::move(plan))](SceneObject& root) {
            plan->Build(root);
          }};
}

// One call of `ReadTemplate`, with the templates that it has followed by name.
class Reading final : public TemplateLinks {
 public:
  explicit Reading(const TemplateAssets& assets) : _assets(assets) {}

  Template ReadDocument(const std::string& name, std::string_view text) {
    nlohmann::json document;
    try {
      document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
      throw std::runtime_error(name + ": " + error.what());
    }
    // The values point into `document`, which ends with this call, so a plan may hold decoded
    // results but no `JsonValue`.
    return MakeTemplate(name, ReadObject(JsonValue(document, name, *this)));
  }

  Sprite LinkPicture(const JsonValue& name) override {
    Sprite picture = _assets.picture ? _assets.picture(name.Text()) : nullptr;
    if (!picture) name.FailUnknown();
    return picture;
  }

  Template LinkTemplate(const JsonValue& value) override {
    if (value.isText()) return Follow(value);
    ObjectPlan plan = ReadObject(value);
    std::string name = plan.name;
    // A followed template goes by its document's name; one written in place has only its own
    // "name" field.
    if (name.empty()) value.Fail("a template written in place needs a name");
    return MakeTemplate(std::move(name), std::move(plan));
  }

 private:
  Template Follow(const JsonValue& link) {
    const std::string name = link.Text();
    if (const auto known = _followed.find(name); known != _followed.end()) return known->second;
    if (_followed.size() >= MOST_NAMED_TEMPLATES) link.Fail("too many templates");
    const std::string text = link.Known(_assets.document ? _assets.document(name) : std::nullopt);
    // The right side runs first, so a name is entered only when its document is complete. A
    // template that contains itself therefore does not find itself here and recurses up to the
    // nesting limit.
    return _followed[name] = ReadDocument(name, text);
  }

  ObjectPlan ReadObject(const JsonValue& value) {
    // The 33rd level fails. A throw skips the decrement below, which does not matter, as it ends
    // the whole reading.
    if (++_depth > DEEPEST_NESTING) value.Fail("nested too deeply");
    ObjectPlan plan;
    JsonObject::Read(value, [&](JsonObject& json) {
      json.Take("name", plan.name);
      json.Take("tag", plan.tag);
      json.Take("layer", plan.layer);
      json.Take("active", plan.active);
      json.Take("position", plan.position);
      json.Take("rotation", plan.rotation);
      json.Take("scale", plan.scale);
      // Children first: an animator checks its paths against them.
      if (const auto children = json.Take("children")) {
        for (const JsonValue& child : children->Items()) plan.children.push_back(ReadObject(child));
      }
      if (const auto components = json.Take("components")) ReadComponents(*components, plan);
    });
    --_depth;
    return plan;
  }

  static void ReadComponents(const JsonValue& list, ObjectPlan& plan) {
    // Refers to `plan`, so it serves only while the components are read.
    const ComponentReaders::PathTest has_path = [&](std::string_view path) { return plan.HasPath(path); };
    for (const JsonValue& component : list.Items()) {
      plan.components.push_back(ComponentReaders::current().Read(component, has_path));
    }
  }

  const TemplateAssets& _assets;
  std::map<std::string, Template> _followed;
  int _depth = 0;
};

}  // namespace

Template ReadTemplate(std::string name, std::string_view json, const TemplateAssets& assets) {
  return Reading(assets).ReadDocument(name, json);
}
