#pragma once

#include <stdexcept>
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

// Why a loading cannot go on, in words for the player: something is wrong with the content or with a saved
// file. Any other error in a loading is a fault of ours as well.
class LoadingFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A component of a loading scene that prepares something for the scene to come. When it fails, the player
// gets an alert and the game returns to the title, or ends if that is where it was going.
class ILoadAssetAsyncInLoadingScene {
 public:
  virtual ~ILoadAssetAsyncInLoadingScene() = default;
  virtual Routine LoadAsync(Ref<ILoadingProgressView> progressView) = 0;
};
