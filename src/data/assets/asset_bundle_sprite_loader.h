#pragma once

#include <string>

#include "data/assets/asset_bundle_name_helper.h"
#include "engine/core/event.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

// Puts a picture from a content bundle into the image on its object: at once when it is at hand, or else once
// it has been loaded. Only the latest request counts, so a row that is reused never gets its former picture.
class AssetBundleSpriteLoader final : public Component {
 public:
  std::string assetBundleName;
  std::string assetName;
  // Shown meanwhile. With none the image shows nothing.
  Sprite loadingSprite;
  // Whether to load the two names above each time the component is enabled.
  bool isStartLoad = false;
  bool preserveAspect = true;
  // The picture has been set, or has turned out to be missing.
  using OnFinishSetSprite = Event<>;
  OnFinishSetSprite onFinish;

  void StartLoadAssetBundle(std::string bundle, std::string asset);
  void StartLoadAssetBundle(const AssetBundleLoaderArguments& arg);
  // For an asset that is named like its bundle's file.
  void StartLoadAssetBundle(const std::string& bundle);
  bool isDone() const { return _isDone; }

  ~AssetBundleSpriteLoader() override { ReleaseBundle(); }
  void Enabled() override;

 private:
  void SetLoadingSprite() { Show(loadingSprite); }
  bool SetSpriteWhenCached();
  void StartLoad();
  Routine WaitLoadAssetBundle();
  void Show(Sprite picture);
  void Finish(Sprite picture);
  void ReleaseBundle();

  bool _isDone = false;
  RoutineHandle _load;
  // The bundle that this component's last load holds; empty when it holds none.
  std::string _heldBundle;
};
