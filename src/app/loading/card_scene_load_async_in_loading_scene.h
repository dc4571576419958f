#pragma once

#include <string>

#include "app/base/loading_interfaces.h"
#include "engine/scene/component.h"

// Prepares all that the battle reads in its first frame: the deck's units, the scenery, the enemies and the
// pools of the rewards. It leaves them in `GameDataManager` and the caches, where a restart finds them again.
class CardSceneLoadAsyncInLoadingScene final : public Component, public ILoadAssetAsyncInLoadingScene {
 public:
  Routine LoadAsync(Ref<ILoadingProgressView> progressView) override;

  // The pictures' bundle stays loaded for the result page; the title's loading releases it.
  static Routine LoadDropItem(int dropItemId);
  static Routine LoadBackgroundImage(std::string bg);
};
