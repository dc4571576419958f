/*
 * Makes storage fail while an object lives, by a file size limit of zero or by removed write
 * permissions, and each destructor undoes its constructor's steps in reverse order.
 */
#include "support/storage_faults.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

namespace fs = std::filesystem;

FullDisk::FullDisk() {
  getrlimit(RLIMIT_FSIZE, &_before);
  _signal = std::signal(SIGXFSZ, SIG_IGN);
  // The hard limit stays as it was, because an unprivileged process could not raise it again.
  const rlimit none{0, _before.rlim_max};
  setrlimit(RLIMIT_FSIZE, &none);
}

FullDisk::~FullDisk() {
  setrlimit(RLIMIT_FSIZE, &_before);
  std::signal(SIGXFSZ, _signal);
}

ReadOnlyFolder::ReadOnlyFolder(fs::path folder) : _folder(std::move(folder)) {
  SetWritable(false);
  SetOverride(false);
}

ReadOnlyFolder::~ReadOnlyFolder() {
  SetOverride(true);
  SetWritable(true);
}

void ReadOnlyFolder::SetWritable(bool writable) const {
  const auto change = [&](const fs::path& path) {
    fs::permissions(path, fs::perms::owner_write,
                    writable ? fs::perm_options::add : fs::perm_options::remove);
  };
  change(_folder);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_folder)) change(entry.path());
}

void ReadOnlyFolder::SetOverride(bool allowed) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2]{};
  syscall(SYS_capget, &header, data);
  constexpr unsigned BITS = 1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH;
  // Just the effective set changes. The permitted bits stay, so they can be taken back later, and
  // a user without them gains nothing.
  data[0].effective = allowed ? data[0].effective | (data[0].permitted & BITS) : data[0].effective & ~BITS;
  syscall(SYS_capset, &header, data);
}
