#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

class Scene;

// A node of a scene: a name, a transform, ordered children and components, all of which it owns. It is active
// in the hierarchy when it and all its ancestors are switched on. Objects are freed only at the end of a
// frame, so a plain reference is safe for the call it was passed to; whoever keeps one longer holds a `Ref`.
class SceneObject final : public Tracked {
 public:
  std::string name;
  std::string tag;
  // The physics layer. Colliders read it when they are switched on.
  std::string layer = "Default";

  // Objects come from `AddChild`, `Scene::Add` and `Instantiate`.
  SceneObject(std::string object_name, Scene& scene);
  ~SceneObject();

  Transform& transform() { return _transform; }
  const Transform& transform() const { return _transform; }
  Scene& scene() const;
  // The names from the root down, joined by "/".
  std::string path() const;

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  // Removes the object at the end of the frame in which `delay` seconds of game time have passed.
  void Destroy(float delay = 0);
  void DestroyChildren();
  // Spares the object's whole tree, from its root, when scenes are unloaded.
  void SurviveSceneLoads();

  Ref<SceneObject> parent() const { return _parent; }
  // Moves the object to the end of another's children, or with none to its scene's roots. It keeps its local
  // values, and so in general not its place in the world.
  void SetParent(Ref<SceneObject> parent);
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  SceneObject& AddChild(std::string child_name);
  int childCount() const { return static_cast<int>(_children.size()); }
  SceneObject& child(int index) const { return *_children.at(index); }
  // A live view: adding, moving or reordering children ends its validity. `ChildList` is a copy.
  auto children() const {
    return _children | std::views::transform([](const auto& child) -> SceneObject& { return *child; });
  }
  std::vector<Ref<SceneObject>> ChildList() const;
  // The descendant at a path of names joined by "/", switched on or not; the object itself for "".
  Ref<SceneObject> Find(std::string_view path);
  bool IsWithin(const SceneObject& ancestor) const;

  // On an object that is active in the hierarchy, `Created` runs inside this call.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), Component::HandlersOf<T>());
    return added;
  }

  const std::vector<std::shared_ptr<Component>>& components() const { return _components; }

  // The first component that is a `T`, which may be an interface; none when there is none.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : _components) {
      if (T* match = Cast<T>(*component)) return Ref<T>(match, component->life());
    }
    return {};
  }

  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }

  // Looks at this object and then, depth first, at the descendants that are switched on.
  template <class T>
  Ref<T> GetInChildren() const {
    if (Ref<T> own = Get<T>()) return own;
    for (const auto& child : _children) {
      if (!child->_activeSelf) continue;
      if (Ref<T> found = child->GetInChildren<T>()) return found;
    }
    return {};
  }

  template <class T>
  std::vector<Ref<T>> GetAllInChildren(bool include_off = false) const {
    std::vector<Ref<T>> found;
    CollectBelow(found, include_off);
    return found;
  }

  // Looks at this object and then at its ancestors.
  template <class T>
  Ref<T> GetInParent() const {
    if (Ref<T> own = Get<T>()) return own;
    return _parent != nullptr ? _parent->GetInParent<T>() : Ref<T>();
  }

 private:
  friend class Scene;
  friend class Scenes;
  friend class Transform;

  using Siblings = std::vector<std::unique_ptr<SceneObject>>;

  template <class T>
  static T* Cast(Component& component) {
    if constexpr (std::is_final_v<T>) {
      // Far cheaper than a failing dynamic_cast. The game is one executable, so a type has one record.
      return &typeid(component) == &typeid(T) ? static_cast<T*>(&component) : nullptr;
    } else {
      return dynamic_cast<T*>(&component);
    }
  }

  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : _components) {
      if (T* match = Cast<T>(*component)) found.emplace_back(match, component->life());
    }
  }

  template <class T>
  void CollectBelow(std::vector<Ref<T>>& found, bool include_off) const {
    Collect(found);
    for (const auto& child : _children) {
      if (include_off || child->_activeSelf) child->CollectBelow(found, include_off);
    }
  }

  void Attach(std::unique_ptr<Component> component, Component::Handlers handlers);
  void Remove(Component& component);
  Siblings& siblings() const;
  std::unique_ptr<SceneObject> Detach();

  // Activation goes in two passes, so that a handler finds the whole tree already in its new state.
  void RefreshActivity();
  bool MarkActivity();
  void NotifyActivity();

  // So does destruction, so that a `Destroyed` handler still reaches whatever goes with it.
  void BeginDestruction();
  void EndDestruction();

  Transform _transform{*this};
  Scene* _scene;  // Only a root's counts.
  SceneObject* _parent = nullptr;
  Siblings _children;
  std::vector<std::shared_ptr<Component>> _components;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _underConstruction = false;  // A recipe is still setting fields: nothing here may be created yet.
  bool _notifyPending = false;
};
