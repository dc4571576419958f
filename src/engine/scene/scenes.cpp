/*
 * Keeps the scenes of a run and carries out what was asked of them in two steps. Loads and unloads
 * wait in `changes` until `ApplyChanges` runs them in order, and doomed objects and components
 * wait in their lists until `DestroyDue`. `Construct` and `Build` run a recipe with creation held
 * back, then activate the result. Unloading goes through `Empty`, which ends in the same
 * `DestroyNow` as a single object's destruction.
 */
#include "engine/scene/scenes.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/faults.h"
#include "engine/core/run.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/component_schedule.h"
#include "engine/scene/scene_events.h"

namespace {

struct Change {
  std::function<void()> apply;
  std::shared_ptr<bool> done;
};

// `time` is absolute game time. The `Ref` is empty once the object has gone some other way, such
// as with its parent.
struct Doomed {
  Ref<SceneObject> object;
  double time;
};

struct State {
  // Map entries stay put, so a queued load can keep a pointer to its own. Registering the name
  // again before the load runs replaces the recipe it will use.
  std::map<std::string, SceneRecipe, std::less<>> recipes;
  Scene survivors{"Survivors"};
  std::vector<std::unique_ptr<Scene>> loaded;
  std::vector<Change> changes;
  std::vector<Doomed> doomedObjects;
  std::vector<Ref<Component>> doomedComponents;
};

const RunLocal<State> state;

const auto& RecipeOf(std::string_view name) {
  const auto found = state->recipes.find(name);
  if (found == state->recipes.end()) throw std::runtime_error(fmt::format("no scene is named \"{}\"", name));
  return *found;
}

std::vector<Scene*> LoadedScenes() {
  std::vector<Scene*> scenes;
  for (const auto& scene : state->loaded) scenes.push_back(scene.get());
  return scenes;
}

// Visits the active objects from `object` down, depth first, until `visit` returns true.
template <class Visit>
bool SearchBelow(SceneObject& object, Visit& visit) {
  // Nothing below an inactive object can be active, so the whole branch is skipped.
  if (!object.activeInHierarchy()) return false;
  return visit(object) || std::ranges::any_of(object.children(),
                                              [&](SceneObject& child) { return SearchBelow(child, visit); });
}

template <class Visit>
void Search(Visit visit) {
  // `ForEachRoot` has no early exit, so after a match the remaining roots are merely passed over.
  bool done = false;
  Scenes::ForEachRoot([&](SceneObject& root) { done = done || SearchBelow(root, visit); });
}

}  // namespace

void Scenes::Register(std::string name, SceneRecipe recipe) {
  state->recipes.insert_or_assign(std::move(name), std::move(recipe));
}

SceneOperation Scenes::Load(std::string_view name) {
  return Enqueue([entry = &RecipeOf(name)] {
    UnloadAll();
    SceneEvents::unloaded()();
    Construct(entry->first, entry->second);
  });
}

SceneOperation Scenes::LoadOnTop(std::string_view name) {
  return Enqueue([entry = &RecipeOf(name)] { Construct(entry->first, entry->second); });
}

SceneOperation Scenes::Unload(Ref<Scene> scene) {
  return Enqueue([scene] {
    if (!scene || scene == survivors()) return;
    Scene* leaving = scene.get();
    Empty({leaving});
    std::erase_if(state->loaded, [&](const auto& held) { return held.get() == leaving; });
    SceneEvents::unloaded()();
  });
}

bool Scenes::changing() { return !state->changes.empty(); }

const std::vector<std::unique_ptr<Scene>>& Scenes::loaded() { return state->loaded; }

Scene& Scenes::active() { return state->loaded.empty() ? survivors() : *state->loaded.front(); }

Scene& Scenes::survivors() { return state->survivors; }

Ref<Scene> Scenes::Named(std::string_view name) {
  const auto found = std::ranges::find(state->loaded, name, &Scene::name);
  return found != state->loaded.end() ? found->get() : nullptr;
}

Ref<SceneObject> Scenes::Find(std::string_view path) {
  const std::string_view first = path.substr(0, path.find('/'));
  // For "Canvas/Title" the rest is "Title". For plain "Canvas" the start is clamped from 7 to 6,
  // the end of the string, which leaves "" and so the object itself.
  const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
  Ref<SceneObject> found;
  Search([&](SceneObject& object) {
    if (object.name != first) return false;
    if (Ref<SceneObject> end = object.Find(rest); end && end->activeInHierarchy()) found = end;
    return static_cast<bool>(found);
  });
  return found;
}

Ref<SceneObject> Scenes::FindWithTag(std::string_view tag) {
  Ref<SceneObject> found;
  Search([&](SceneObject& object) {
    if (object.tag == tag) found = object;
    return static_cast<bool>(found);
  });
  return found;
}

std::vector<Ref<SceneObject>> Scenes::FindAllWithTag(std::string_view tag) {
  std::vector<Ref<SceneObject>> found;
  Search([&](SceneObject& object) {
    if (object.tag == tag) found.emplace_back(object);
    return false;
  });
  return found;
}

SceneOperation Scenes::Enqueue(std::function<void()> change) {
  SceneOperation operation;
  state->changes.push_back({std::move(change), operation._done});
  return operation;
}

void Scenes::ApplyChanges() {
  // The list is taken away first: a change asked for while these run waits for the next call.
  for (const Change& change : std::exchange(state->changes, {})) {
    Faults::Guard("scene change", change.apply);
    *change.done = true;
  }
}

void Scenes::Construct(const std::string& name, const SceneRecipe& recipe) {
  Scene& scene = *state->loaded.emplace_back(std::make_unique<Scene>(name));
  scene._underConstruction = true;
  Faults::Guard("recipe of scene " + name, [&] { recipe(scene); });
  scene._underConstruction = false;

  // Handlers may add roots, so a copy is walked. Every root is marked before the first is
  // notified, so a handler in one finds the others already active.
  const std::vector<Ref<SceneObject>> roots = scene.RootList();
  for (const auto& root : roots) {
    root->_underConstruction = false;
    root->MarkActivity();
  }
  for (const auto& root : roots) root->NotifyActivity();
  SceneEvents::loaded()();
}

SceneObject& Scenes::Build(const Template& source, Ref<SceneObject> parent, bool active) {
  if (!source) throw std::runtime_error(fmt::format("the template \"{}\" is missing", source.name));
  SceneObject& object = parent ? parent->AddChild(source.name) : Scenes::active().Add(source.name);
  // Inside a scene's recipe a new root may already be under construction. It must stay so after
  // this template is done, until `Construct` clears it.
  const bool scene_is_building = std::exchange(object._underConstruction, true);
  // `AddChild` copied the parent's state. Starting from false lets `SetActive` below see a change
  // and notify.
  object._activeInHierarchy = false;
  try {
    source.build(object);
  } catch (...) {
    // Still under construction, the half-built object stays inactive until it goes.
    object.Destroy();
    throw;
  }
  object._underConstruction = scene_is_building;
  // A recipe that switched its own object off has the last word, even when `active` is true.
  object.SetActive(active && object._activeSelf);
  return object;
}

void Scenes::DestroyLater(SceneObject& object, float delay) {
  state->doomedObjects.push_back({object, Clock::now() + delay});
}

void Scenes::DestroyLater(Component& component) { state->doomedComponents.emplace_back(component); }

// A `Destroyed` handler may doom more, so both lists are walked by index.
bool Scenes::DestroyDue() {
  auto& components = state->doomedComponents;
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (Component* component = components[i].get()) component->object().Remove(*component);
  }
  components.clear();

  auto& objects = state->doomedObjects;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (objects[i].object && objects[i].time <= Clock::now()) DestroyNow(*objects[i].object);
  }
  // This also counts objects that went with a parent or a scene before their own time came.
  const auto gone = std::erase_if(objects, [](const Doomed& doomed) { return !doomed.object; });
  ComponentSchedule::current().Prune();
  return gone > 0;
}

void Scenes::DestroyNow(SceneObject& object) {
  // The object leaves its parent only after its handlers have run, so they still find it in place.
  // `Detach` hands back the owning pointer, and dropping that frees the tree.
  object.BeginDestruction();
  object.EndDestruction();
  object.Detach();
}

void Scenes::Empty(const std::vector<Scene*>& scenes) {
  for (Scene* scene : scenes) {
    for (const auto& root : scene->RootList()) root->BeginDestruction();
  }
  // The list is looked at afresh each time, so roots that handlers add meanwhile go too.
  for (Scene* scene : scenes) {
    while (!scene->_roots.empty()) DestroyNow(*scene->_roots.back());
  }
}

void Scenes::UnloadAll() {
  Empty(LoadedScenes());
  state->loaded.clear();
}

void Scenes::DestroyEverything() {
  Scheduler::current().StopAll();
  state->changes.clear();
  UnloadAll();
  Empty({&survivors()});
  // Handlers may have started routines during the teardown.
  Scheduler::current().StopAll();
}
