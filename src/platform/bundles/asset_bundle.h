#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/asset_source.h"
#include "platform/bundles/zip_archive.h"

// A content bundle that is open: a zip file with one entry for each asset.
class AssetBundle final : public AssetSource {
 public:
  explicit AssetBundle(const std::filesystem::path& file) : _archive(file) {}

  std::vector<std::string> GetAllAssetNames() const;

 private:
  std::optional<std::string> ReadFile(const std::string& file_name) const override;

  ZipArchive _archive;
};
