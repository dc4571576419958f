#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "platform/bundles/hash128.h"
#include "platform/platform.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

void WriteZip(const std::filesystem::path& file, const std::map<std::string, std::string>& entries);

// A base ahead of `EngineTest`, so that the folder outlives the run.
struct PlatformTestFolder {
  TemporaryFolder folder;
};

// A run with the platform open on a temporary folder, a fixed clock and no content but what the test makes.
// Every transfer takes one frame, as it does in the driver.
class PlatformTest : protected PlatformTestFolder, public EngineTest {
 protected:
  // Wednesday, 2025-01-15 03:00:00 UTC.
  static constexpr std::int64_t START_TIME = 1'736'910'000;

  PlatformTest();

  // Quits and starts again on the same data folder, with `options` as they are now. The clock goes on from
  // where it was, unless `options.fixedTime` was changed.
  void Restart();

  // Puts a bundle on the content folder's "server" and lists it in the manifest there. Entries are named with
  // their extension.
  Hash128 PublishBundle(const std::string& name, const std::map<std::string, std::string>& entries);
  std::filesystem::path bundleFolder() const { return options.contentFolder / "production-v1/Android"; }
  void PackageFile(const std::string& file_name, std::string_view bytes) const;

  Platform::Options options;

 protected:
  // Opens the platform on the folder, in a run that has none.
  void Open();

 private:
  std::map<std::string, Hash128> _published;
};
