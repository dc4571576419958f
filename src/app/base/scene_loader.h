#pragma once

#include <string>

#include "app/base/loading_interfaces.h"
#include "app/base/persistent_singleton_component.h"

// Changes scenes. Through the loading overlay, it lays "Loading" over the old scene, unloads that, runs the
// preload components of "<name>_LoadingScene" one after the other, and loads the new scene alone.
//
// From the moment a change starts the old scene takes no touches, and until it has ended another is ignored.
class SceneLoader final : public PersistentSingletonComponent<SceneLoader> {
 public:
  // Without `loadingScene` there is no overlay and nothing is preloaded.
  void LoadScene(std::string name, bool loadingScene);
  bool changing() const { return _change.running(); }

 private:
  Routine LoadSceneAsync(std::string name);
  // False when something failed, which the player has then been told.
  Task<bool> Preload(std::string name, Ref<ILoadingProgressView> view);

  RoutineHandle _change;
};
