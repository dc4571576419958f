#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/template.h"

using SceneRecipe = std::function<void(Scene&)>;

// A load or unload that was asked for. A routine waits for it with `co_await`.
class SceneOperation final {
 public:
  bool done() const { return *_done; }
  auto operator co_await() const {
    return Until([done = _done.get()] { return *done; });
  }

 private:
  friend class Scenes;
  std::shared_ptr<bool> _done = std::make_shared<bool>(false);
};

// The scenes of the run: which exist, which are loaded, and searches across those. Loads and unloads take
// effect early in the next frame, in the order in which they were asked for.
class Scenes final {
 public:
  static void Register(std::string name, SceneRecipe recipe);

  // Loads a scene alone: every loaded scene goes first, also one of the same name. An unknown name is an
  // error at once. All the new objects exist and can be found before the first `Created`.
  static SceneOperation Load(std::string_view name);
  static SceneOperation LoadOnTop(std::string_view name);
  static SceneOperation Unload(Ref<Scene> scene);
  // Whether a load or unload is waiting for the next frame.
  static bool changing();

  // In the order of loading.
  static const std::vector<std::unique_ptr<Scene>>& loaded();
  // The oldest loaded scene, where new root objects go; the survivors while none is loaded.
  static Scene& active();
  // Holds the objects that no load takes away.
  static Scene& survivors();
  static Ref<Scene> Named(std::string_view name);

  // Calls `visit` with every root object: the survivors, then each loaded scene's. It must not change them.
  template <class Visit>
  static void ForEachRoot(Visit&& visit) {
    for (SceneObject& root : survivors().roots()) visit(root);
    for (const auto& scene : loaded()) {
      for (SceneObject& root : scene->roots()) visit(root);
    }
  }

  // The searches see only objects that are active in the hierarchy. `Find` takes a name or a path of names,
  // which may begin at any depth.
  static Ref<SceneObject> Find(std::string_view path);
  static Ref<SceneObject> FindWithTag(std::string_view tag);
  static std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

  template <class T>
  static Ref<T> FindComponent() {
    Ref<T> found;
    ForEachRoot([&](SceneObject& root) {
      if (!found && root.activeInHierarchy()) found = root.GetInChildren<T>();
    });
    return found;
  }

 private:
  friend class Component;
  friend class FrameLoop;
  friend class Run;
  friend class SceneObject;
  friend SceneObject& Instantiate(const Template&, Ref<SceneObject>);
  friend SceneObject& InstantiateOff(const Template&, Ref<SceneObject>);

  static SceneOperation Enqueue(std::function<void()> change);
  static void ApplyChanges();
  static void Construct(const std::string& name, const SceneRecipe& recipe);
  static SceneObject& Build(const Template& source, Ref<SceneObject> parent, bool active);

  static void DestroyLater(SceneObject& object, float delay);
  static void DestroyLater(Component& component);
  // True when an object went.
  static bool DestroyDue();
  static void DestroyNow(SceneObject& object);
  static void Empty(const std::vector<Scene*>& scenes);
  static void UnloadAll();
  static void DestroyEverything();
};
