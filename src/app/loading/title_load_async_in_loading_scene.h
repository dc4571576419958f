#pragma once

#include "app/base/loading_interfaces.h"
#include "engine/scene/component.h"

// What happens on the way to the title. The first arrival of a run prepares everything that the game needs:
// network, time, bundles, databases, the day's refreshes and the operator's settings. Later ones only tidy
// the caches.
class TitleLoadAsyncInLoadingScene final : public Component, public ILoadAssetAsyncInLoadingScene {
 public:
  Routine LoadAsync(Ref<ILoadingProgressView> progressView) override;
};
