#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/routines/routine.h"

// The loading overlay, as those who load see it.
class ILoadingProgressView {
 public:
  virtual ~ILoadingProgressView() = default;
  // `progress` runs from 0 to 1.
  virtual void UpdateProgress(const std::string& message, float progress) = 0;
};

// A component of a loading scene that prepares something for the scene to come.
class ILoadAssetAsyncInLoadingScene {
 public:
  virtual ~ILoadAssetAsyncInLoadingScene() = default;
  virtual Routine LoadAsync(Ref<ILoadingProgressView> progressView) = 0;
};
