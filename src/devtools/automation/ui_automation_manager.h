#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/base/persistent_singleton_component.h"

class BaseAutomationSceneAction;

// The keys of the auto-player's value store.
struct Veltra2AutomationConstants {
  // A bool: the menus' script raises units instead of starting a quest.
  static constexpr const char* LEVELUP = "levelup";
  static constexpr const char* QUEST_RETRY_NUM = "quest_retry_num";
};

// The auto-player, for unattended play. Twice a second it looks whether the active scene has changed, and
// starts the script of the new one. A burst of four taps stops it for good.
class UIAutomationManager final : public PersistentSingletonComponent<UIAutomationManager> {
 public:
  bool startOnAwake = false;

  // Does nothing the second time.
  void StartAutomation();
  bool running() const { return disposable.running(); }

  // A path begins at a root of a loaded scene, and also finds what is switched off. None when there is no
  // such object.
  Ref<SceneObject> GetObjectWithPath(const std::string& path);
  template <class T>
  Ref<T> GetComponentWithPath(const std::string& path) {
    const Ref<SceneObject> found = GetObjectWithPath(path);
    return found ? found->Get<T>() : nullptr;
  }
  // As they were when they were first asked for after the last scene change.
  const std::vector<Ref<SceneObject>>& GetRootObjects();

  void SetValue(const std::string& key, std::any value) { values[key] = std::move(value); }
  std::any GetValue(const std::string& key) const;
  // The default of `T` when the key holds nothing, or something else.
  template <class T>
  T GetValue(const std::string& key) const {
    const std::any value = GetValue(key);
    return value.type() == typeid(T) ? std::any_cast<T>(value) : T();
  }

  void Created() override;
  void Destroyed() override { Stop(); }

 private:
  void Tick();
  Routine WatchTaps();
  void Stop();

  RoutineHandle disposable;
  std::vector<Ref<SceneObject>> rootObjects;
  std::map<std::string, Ref<SceneObject>> _pathCache;
  std::map<std::string, std::any> values;
  // Shared with its routine, which goes on through scenes that have no script.
  std::shared_ptr<BaseAutomationSceneAction> action;
  bool needCollect = true;

  bool _wasStarted = false;
  Ref<Scene> _scene;
  RoutineHandle _script;
};
