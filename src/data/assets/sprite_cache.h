#pragma once

#include <string>

#include "data/assets/asset_bundle_name_helper.h"
#include "engine/render/picture.h"

// Pictures that many screens show, kept for the whole run. The title's loading fills it.
class SpriteCache final {
 public:
  static std::string ToKey(const AssetBundleLoaderArguments& arg) {
    return arg.assetBundleName + "_" + arg.assetName;
  }

  // A picture that is already there stays.
  static void Add(const std::string& key, Sprite val);
  static void Add(const AssetBundleLoaderArguments& arg, Sprite val) { Add(ToKey(arg), std::move(val)); }
  // A key that is absent is an error.
  static Sprite Get(const std::string& key);
  static Sprite Get(const AssetBundleLoaderArguments& arg) { return Get(ToKey(arg)); }
  static bool ContainsKey(const std::string& key);
  static bool ContainsKey(const AssetBundleLoaderArguments& arg) { return ContainsKey(ToKey(arg)); }
};
