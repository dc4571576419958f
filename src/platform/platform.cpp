#include "platform/platform.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "engine/core/faults.h"
#include "engine/core/run.h"
#include "platform/file_descriptor.h"
#include "platform/files.h"
#include "platform/net/transfer.h"
#include "platform/net/url.h"
#include "platform/preference_store.h"

namespace fs = std::filesystem;

namespace {

struct State {
  std::optional<Platform::Options> options;
  FileDescriptor lock;
};

const RunLocal<State> state;

// The system lets go of the lock when its holder ends in any way, so a crash never leaves it behind.
FileDescriptor Lock(const fs::path& folder) {
  FileDescriptor lock(open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
  if (lock && flock(lock.get(), LOCK_EX | LOCK_NB) == 0) return lock;
  const int error = errno;
  if (error == EWOULDBLOCK) {
    throw Platform::FolderInUse("Veltra is already running with the data folder " + folder.string());
  }
  throw files::WriteFailure(error, std::generic_category(), "cannot use the data folder " + folder.string());
}

// Pictures come and go in blocks of megabytes, decoded on other threads and freed on this one. Left to itself
// the allocator soon serves such blocks from its heaps, where a few small survivors keep them from ever going
// back to the system; mapped on their own, they go back when freed.
void KeepLargeBlocksApart() {
  static const bool done = [] {
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    mallopt(M_ARENA_MAX, 2);
    return true;
  }();
  (void)done;
}

}  // namespace

fs::path Platform::DefaultDataFolder() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home != nullptr && fs::path(data_home).is_absolute()) return fs::path(data_home) / "veltra";
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') throw std::runtime_error("HOME is not set: name a data folder");
  return fs::path(home) / ".local/share/veltra";
}

fs::path Platform::DefaultContentFolder() {
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

void Platform::Open(Options options) {
  if (state->options) throw std::logic_error("the platform is already open");
  KeepLargeBlocksApart();
  if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
  files::MakeFolders(options.dataFolder / "files");
  options.dataFolder = fs::canonical(options.dataFolder);
  options.contentFolder = fs::absolute(options.contentFolder);

  std::string& bundles = options.settings.bundle_base_url;
  bundles = url::AsFolder(bundles.empty() ? url::FromPath(options.contentFolder) : bundles);

  state->lock = Lock(options.dataFolder);
  files::DeleteUnfinished(options.dataFolder);
  state->options = std::move(options);
  // The cache may be deleted at any time, or replaced by anything else.
  if (files::SetAsideUnlessFolder(cacheFolder())) {
    Faults::Report(cacheFolder().string(), "the cache was not a folder, and was set aside");
  }
  PreferenceStore::Open(dataFolder() / "preferences.sqlite");
}

const Platform::Options& Platform::options() {
  if (!state->options) throw std::logic_error("the platform is not open");
  return *state->options;
}

void Platform::SettleTransfers() { Transfer::WaitForAll(); }

void Platform::ReleaseUnusedMemory() { malloc_trim(0); }
