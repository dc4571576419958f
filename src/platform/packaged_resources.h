#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/asset.h"

// The files that are installed with the game, and so need no download. An asset is named by its path in the
// package without the extension, as in "ui/logo", and is none when it is missing. Pictures and templates are
// kept for the run once they are loaded.
class PackagedResources final {
 public:
  static Sprite LoadPicture(const std::string& name);
  static Template LoadTemplate(const std::string& name);
  static TextAsset LoadText(const std::string& name);

  // Any file, by its path in the package with the extension.
  static std::optional<std::string> ReadFile(const std::string& file_name);

  static std::filesystem::path folder();
  // The folder as a "file://" address ending in "/", for a `WebRequest`.
  static std::string folderUrl();
};
