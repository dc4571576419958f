#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/asset.h"

// Turns files into assets: "<name>.png" is a picture, "<name>.json" a template, "<name>.txt" a text (without
// a byte-order mark in front) and "<name>.bytes" bytes, which load as a text does. An asset that is missing
// is none, and one that is damaged is an error. Assets own all that they need, and a template brings the
// pictures it names from its own folder.
class AssetSource {
 public:
  virtual ~AssetSource() = default;

  template <Asset T>
  T LoadAsset(const std::string& name) {
    if constexpr (std::same_as<T, Sprite>) {
      return LoadPicture(name);
    } else if constexpr (std::same_as<T, Template>) {
      return LoadTemplate(name);
    } else {
      return LoadText(name);
    }
  }

 private:
  virtual std::optional<std::string> ReadFile(const std::string& file_name) const = 0;

  Sprite LoadPicture(const std::string& name);
  Template LoadTemplate(const std::string& name);
  TextAsset LoadText(const std::string& name) const;

  // Whoever asks for a picture that is still in use gets that very picture, and so its texture.
  std::map<std::string, std::weak_ptr<const Picture>> _pictures;
};
