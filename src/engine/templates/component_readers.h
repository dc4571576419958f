#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/templates/json_value.h"

// Adds one component, as a document describes it, to an object.
using ComponentRecipe = std::function<Component&(SceneObject&)>;

// Collects, while a document is read, the values that every copy of a component will be given.
template <class T>
class ComponentFields final {
 public:
  explicit ComponentFields(JsonObject& source) : json(source) {}

  JsonObject& json;

  // An absent key leaves the component's own default.
  template <class Value, class Owner>
  void Optional(std::string_view key, Value Owner::*field) {
    if (const auto value = json.Take(key)) Set(field, value->template As<Value>());
  }

  template <class Value, class Owner>
  void Required(std::string_view key, Value Owner::*field) {
    Set(field, json.Need(key).template As<Value>());
  }

  template <class Value, class Owner>
  void Set(Value Owner::*field, Value value) {
    Then([field, value = std::move(value)](T& component) { component.*field = value; });
  }

  void Then(std::function<void(T&)> step) { _steps.push_back(std::move(step)); }

  ComponentRecipe Finish() && {
    return [steps = std::move(_steps)](SceneObject& object) -> Component& {
      T& component = object.Add<T>();
      for (const auto& step : steps) step(component);
      return component;
    };
  }

 private:
  std::vector<std::function<void(T&)>> _steps;
};

// The components that a template document may name. A run begins with the engine's own.
class ComponentReaders final {
 public:
  // Says whether a path leads from the component's object to one of the template.
  using PathTest = std::function<bool(std::string_view)>;
  using Reader = std::function<ComponentRecipe(JsonObject&, const PathTest&)>;

  static ComponentReaders& current();

  ComponentReaders();

  void Add(std::string name, Reader reader);

  // For a component that is default-constructed and then has fields set, if it has any.
  template <std::derived_from<Component> T>
  void Add(std::string name, void (*read)(ComponentFields<T>&) = nullptr) {
    Add(std::move(name), [read](JsonObject& json, const PathTest&) {
      ComponentFields<T> fields(json);
      if (read != nullptr) read(fields);
      return std::move(fields).Finish();
    });
  }

  Recipe Read(const JsonValue& value, const PathTest& has_path) const;

 private:
  std::map<std::string, Reader> _readers;
};
