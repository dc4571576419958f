/*
 * Opens the platform on a temporary folder and keeps its transfers moving with a routine that runs
 * beside the test. Restart ends the run and opens the platform again with the current options.
 * PublishBundle and PackageFile write the content that a test wants into the folder the platform
 * was given.
 */
#include "support/platform_test.h"

#include <fmt/format.h>
#include <zip.h>

#include <fstream>

#include "engine/routines/routine.h"
#include "platform/device_clock.h"
#include "platform/files.h"

namespace {

// Has no end of its own; Open starts one in each run.
Routine SettleEveryFrame() {
  while (true) {
    Platform::SettleTransfers();
    co_await EndOfFrame();
    Platform::SettleTransfers();
    co_await NextFrame();
  }
}

}  // namespace

void WriteZip(const std::filesystem::path& file, const std::map<std::string, std::string>& entries) {
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  ASSERT_NE(archive, nullptr) << file;
  for (const auto& [name, bytes] : entries) {
    // The archive only points at the bytes, which are read when it is closed, so the entries must
    // stay unchanged until then.
    zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
  }
  ASSERT_EQ(zip_close(archive), 0) << file;
}

// The folder's base is built before this class, so its path can be used here already.
PlatformTest::PlatformTest()
    : options{.dataFolder = folder.path() / "data",
              .contentFolder = folder.path() / "content",
              .fixedTime = START_TIME} {
  Open();
}

void PlatformTest::Restart() {
  // Equal times mean that the test did not set a new one, so the clock's present reading is
  // carried over.
  if (options.fixedTime && options.fixedTime == Platform::options().fixedTime) {
    options.fixedTime = DeviceClock::unixSeconds();
  }
  RestartRun();
  Open();
}

Hash128 PlatformTest::PublishBundle(const std::string& name,
                                    const std::map<std::string, std::string>& entries) {
  std::filesystem::create_directories(bundleFolder());
  WriteZip(bundleFolder() / name, entries);
  // Hashes the archive's bytes as they are on disk. Publishing a name again replaces its hash.
  _published[name] = Hash128::Of(files::Read(bundleFolder() / name));

  // The manifest is written anew from all bundles published so far, so earlier ones stay listed.
  // With "a" and "b" it has the form {"bundles": {"a": {"hash": "…"},"b": {"hash": "…"}}}.
  std::vector<std::string> listed;
  for (const auto& [bundle, hash] : _published) {
    listed.push_back(fmt::format(R"("{}": {{"hash": "{}"}})", bundle, hash.ToString()));
  }
  std::ofstream(bundleFolder() / "Android")
      << fmt::format(R"({{"bundles": {{{}}}}})", fmt::join(listed, ","));
  return _published[name];
}

void PlatformTest::PackageFile(const std::string& file_name, std::string_view bytes) const {
  files::WriteWhole(options.contentFolder / "packaged" / file_name, bytes);
}

void PlatformTest::Open() {
  Platform::Open(options);
  RunDetached(SettleEveryFrame());
}
