#pragma once

#include <string>

#include "app/base/loading_interfaces.h"
#include "engine/scene/component.h"

// Loads the script that `GameDataManager::storyFile` names and the pictures that it lists, and leaves them
// with `StorySceneController`. A picture that cannot be had is left out; a missing script fails the loading.
class StorySceneLoadAsyncInLoadingScene final : public Component, public ILoadAssetAsyncInLoadingScene {
 public:
  // The story to play when nobody has asked for one: for starting the scene on its own.
  std::string storyScript;

  Routine LoadAsync(Ref<ILoadingProgressView> progressView) override;
};
