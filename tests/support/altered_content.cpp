/*
 * Links the built content into a fresh folder, where only one bundle and the manifest become real
 * files.
 */
#include "support/altered_content.h"

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "support/platform_test.h"

namespace fs = std::filesystem;

fs::path ContentWithBundle(const fs::path& folder, const std::string& bundle,
                           const std::map<std::string, std::string>& entries) {
  constexpr const char* BUNDLES = "production-v1/Android";
  const fs::path built = Platform::DefaultContentFolder(), bundles = folder / BUNDLES;
  fs::remove_all(folder);
  fs::create_directories(bundles);
  fs::create_directory_symlink(built / "packaged", folder / "packaged");
  for (const auto& file : fs::directory_iterator(built / BUNDLES))
    fs::create_symlink(file, bundles / file.path().filename());

  auto manifest = nlohmann::json::parse(files::Read(bundles / "Android"));
  // Both links go before anything is written, since writing through them would change the built
  // content itself.
  fs::remove(bundles / "Android");
  fs::remove(bundles / bundle);
  WriteZip(bundles / bundle, entries);
  // Hashed from the zip as it was written, so that the manifest agrees with the new bundle.
  manifest["bundles"][bundle] = {{"hash", Hash128::Of(files::Read(bundles / bundle)).ToString()}};
  files::WriteWhole(bundles / "Android", manifest.dump());
  return folder;
}
