/*
 * Runs the auto-player: a repeating tick notices a new active scene and swaps the running script,
 * while a second routine counts taps and stops everything after a burst. The scripts call back
 * into the manager to find objects by path and to read values. Scene events only mark the list of
 * roots as stale; it is gathered again at the next lookup that needs it.
 */
#include "devtools/automation/ui_automation_manager.h"

#include <fmt/format.h>

#include <ranges>
#include <string_view>
#include <utility>

#include "app/base/console.h"
#include "devtools/automation/automation_actions.h"
#include "engine/input/input.h"
#include "engine/routines/streams.h"
#include "engine/scene/scene_events.h"
#include "platform/device.h"

namespace {

constexpr float TICK_SECONDS = 0.5f;
// A burst of taps is over after this long without another.
constexpr float BURST_GAP = 0.5f;
constexpr int TAPS_TO_STOP = 4;

using Script = std::shared_ptr<BaseAutomationSceneAction>;

// None for a scene without one.
Script ScriptOf(const Scene& scene, UIAutomationManager& manager) {
  const Script scripts[] = {std::make_shared<TitleAutomationAction>(manager),
                            std::make_shared<CardAutomationAction>(manager),
                            std::make_shared<StoryAutomationAction>(manager)};
  for (const Script& script : scripts) {
    if (script->sceneName() == scene.name()) return script;
  }
  return nullptr;
}

// Takes the pointer by value, so that the script outlives its routine even after the manager's
// action has been replaced. Only Missing is caught; other errors go on.
Routine Play(Script script) {
  try {
    co_await script->Step();
  } catch (const BaseAutomationSceneAction::Missing& missing) {
    Console::LogWarning(fmt::format("the auto-player rests in {}: {}", script->sceneName(), missing.what()));
  }
}

std::vector<std::string_view> NamesIn(std::string_view path) {
  std::vector<std::string_view> names;
  for (const auto name : std::views::split(path, '/')) {
    // Skips empty names, so "/Canvas/Pages" and "Canvas/Pages" mean the same. The views point into
    // the path, which must outlive them.
    if (!name.empty()) names.emplace_back(name.begin(), name.end());
  }
  return names;
}

}  // namespace

void UIAutomationManager::Created() {
  PersistentSingletonComponent::Created();
  // A second copy of the component is not the instance, and must not start a second auto-player.
  if (startOnAwake && instance().get() == this) StartAutomation();
}

void UIAutomationManager::StartAutomation() {
  // The flag is never cleared, so after a stop this does nothing either.
  if (std::exchange(_wasStarted, true)) return;
  Device::KeepScreenAwake(true);
  SceneEvents::loaded().Subscribe(*this, [this] { needCollect = true; });
  SceneEvents::unloaded().Subscribe(*this, [this] { needCollect = true; });
  disposable = Every(*this, TICK_SECONDS, [this] { Tick(); });
  StartRoutine(WatchTaps());
}

void UIAutomationManager::Tick() {
  const Ref<Scene> active = Scenes::active();
  if (std::exchange(_scene, active) == active) return;
  action = ScriptOf(*active, *this);
  // Returns before the stop, so that a scene without a script leaves the earlier one running.
  if (!action) return;
  _script.Stop();
  _script = StartRoutine(Play(action));
}

Routine UIAutomationManager::WatchTaps() {
  int taps = 0;
  while (taps < TAPS_TO_STOP) {
    co_await NextFrame();
    taps = 0;
    // A gap of 0 is over at once, so without a tap the loop is skipped. Each tap restarts the gap
    // of 0.5 seconds: taps at 0, 0.3, 0.6 and 0.9 seconds make one burst of 4, which ends at about
    // 1.4. The count is judged only then, so more than four taps stop it too.
    for (Seconds gap(0); Input::pressed() || !gap.IsOver();) {
      if (Input::pressed()) {
        ++taps;
        gap = Seconds(BURST_GAP);
      }
      co_await NextFrame();
    }
  }
  Stop();
}

void UIAutomationManager::Stop() {
  if (!_wasStarted) return;
  disposable.Stop();
  _script.Stop();
  Device::KeepScreenAwake(false);
}

Ref<SceneObject> UIAutomationManager::GetObjectWithPath(const std::string& path) {
  if (const auto cached = _pathCache.find(path); cached != _pathCache.end()) {
    // The object may have been destroyed since it was cached; its entry is then dropped and the
    // path searched again.
    if (cached->second) return cached->second;
    _pathCache.erase(cached);
  }
  const std::vector<std::string_view> names = NamesIn(path);
  if (names.empty()) return nullptr;

  // "Canvas/Pages/Title" becomes the root name "Canvas" and the rest "Pages/Title".
  const std::string below = fmt::to_string(fmt::join(names.begin() + 1, names.end(), "/"));
  for (const Ref<SceneObject>& root : GetRootObjects()) {
    if (!root || root->name != names.front()) continue;
    if (below.empty()) return root;
    // Roots of several scenes can share a name, so a miss goes on to the next one. Only hits are
    // cached, as a missing object may appear later.
    if (const Ref<SceneObject> found = root->Find(below)) return _pathCache[path] = found;
  }
  return nullptr;
}

const std::vector<Ref<SceneObject>>& UIAutomationManager::GetRootObjects() {
  if (std::exchange(needCollect, false)) {
    rootObjects.clear();
    for (const auto& scene : Scenes::loaded()) {
      for (SceneObject& root : scene->roots()) rootObjects.emplace_back(root);
    }
  }
  return rootObjects;
}

std::any UIAutomationManager::GetValue(const std::string& key) const {
  const auto found = values.find(key);
  return found != values.end() ? found->second : std::any();
}
