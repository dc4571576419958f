#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/db_client.h"
#include "engine/routines/routine.h"

class AssetBundleManifest;

// The master database. It arrives in a bundle, is installed as a file whenever that bundle has changed, and
// is only ever read.
class MasterDBClient final : public DBClient {
 public:
  // The name of the bundle, of the asset in it and of the installed file.
  static constexpr const char* assetBundleName = "client_data";
  static constexpr const char* prefKey = "MasterVersionKey";

  // The hash of the bundle that the installed file came from; empty when that is not known.
  static std::string GetVersion();
  static void SetVersion(std::string_view hash);

  // Without a manifest, whatever file is installed counts as current.
  explicit MasterDBClient(std::shared_ptr<const AssetBundleManifest> current_manifest);

  // Installs the file if need be, and opens it; a damaged file is installed again. Ends with an
  // `UnreadableFile` when no sound file can be had.
  Routine Initialize();
  // Whether the installed file can be opened as it is.
  bool HasCreateDatabase() const;
  // Bytes that are no sound database are an error, and leave the old file in place.
  void WriteFile(std::string_view db);

 private:
  Routine InstallFromBundle();
  // A file that does not open, or is not intact, is deleted.
  void Open();
  // False for a file that `Open` has deleted. Why it failed is of no more use: the file is installed again,
  // and only a failure of that ends the start.
  bool OpenIfSound();

  std::shared_ptr<const AssetBundleManifest> manifest;
};
