/*
 * Serves the zip archive's entries as asset files.
 */
#include "platform/bundles/asset_bundle.h"

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names = _archive.EntryNames();
  // "Card.png" and "Card.json" both become "Card", so a name can occur twice.
  for (std::string& name : names) name = name.substr(0, name.rfind('.'));
  return names;
}

std::optional<std::string> AssetBundle::ReadFile(const std::string& file_name) const {
  return _archive.Read(file_name);
}
