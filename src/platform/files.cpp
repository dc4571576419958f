#include "platform/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "platform/file_descriptor.h"

namespace fs = std::filesystem;

namespace {

// The name of a file that is still being written: the file's own name, this mark, and what mkostemp puts in
// the place of the Xs.
constexpr std::string_view UNFINISHED = ".unfinished-", UNIQUE = "XXXXXX";

[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error = errno) {
  throw std::system_error(error, std::generic_category(), fmt::format("cannot {} {}", action, path.string()));
}

[[noreturn]] void FailToWrite(const fs::path& path, int error = errno) {
  throw files::WriteFailure(error, std::generic_category(), "cannot write " + path.string());
}

// Of the thread that set it, and none of the run's state: downloads write the cache on threads of their own.
thread_local files::StepCheck stepCheck;

// Whether the step may go ahead; otherwise errno tells why not.
bool Allowed(files::Step step, const fs::path& path) {
  if (!stepCheck) return true;
  const int error = stepCheck(step, path);
  if (error == 0) return true;
  errno = error;
  return false;
}

bool WriteAll(const FileDescriptor& file, std::string_view bytes, const fs::path& path) {
  if (!Allowed(files::Step::Write, path)) return false;
  while (!bytes.empty()) {
    const ssize_t written = write(file.get(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

// Makes a rename last. Some file systems cannot sync a folder; the file is in place all the same.
void SyncFolder(const fs::path& path) {
  if (!Allowed(files::Step::Sync, path)) return;
  const FileDescriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder) fsync(folder.get());
}

}  // namespace

namespace files {

std::string Read(const fs::path& path) {
  std::optional<std::string> bytes = ReadIfExists(path);
  if (!bytes) Fail("read", path, ENOENT);
  return std::move(*bytes);
}

std::optional<std::string> ReadIfExists(const fs::path& path) {
  const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file && errno == ENOENT) return std::nullopt;
  struct stat status {};
  if (!file || fstat(file.get(), &status) != 0) Fail("read", path);

  // The size is only a hint: the files of /proc and /sys report none.
  std::string bytes;
  bytes.reserve(status.st_size);
  char buffer[64 * 1024];
  while (const ssize_t count = read(file.get(), buffer, sizeof buffer)) {
    if (count < 0 && errno != EINTR) Fail("read", path);
    if (count > 0) bytes.append(buffer, count);
  }
  return bytes;
}

void MakeFolders(const fs::path& folder) {
  std::error_code made;
  fs::create_directories(folder, made);
  if (made) FailToWrite(folder, made.value());
}

bool SetAsideUnlessFolder(const fs::path& folder) {
  std::error_code error;
  if (fs::is_directory(folder, error) || !fs::exists(fs::symlink_status(folder, error))) return false;
  if (!SetAside(folder)) fs::remove(folder, error);
  return true;
}

void WriteWhole(const fs::path& path, std::string_view bytes) {
  const fs::path folder = fs::absolute(path).parent_path();
  std::error_code made;
  fs::create_directories(folder, made);
  if (made) FailToWrite(path, made.value());

  std::string temporary = fmt::format("{}{}{}", path.string(), UNFINISHED, UNIQUE);
  const FileDescriptor file(mkostemp(temporary.data(), O_CLOEXEC));
  if (!file) FailToWrite(path);
  if (!WriteAll(file, bytes, path) || !Allowed(Step::Sync, path) || fsync(file.get()) != 0 ||
      !Allowed(Step::Rename, path) || rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    unlink(temporary.c_str());
    FailToWrite(path, error);
  }
  SyncFolder(folder);
}

void Move(const fs::path& from, const fs::path& to) {
  if (!Allowed(Step::Rename, to) || rename(from.c_str(), to.c_str()) != 0) {
    FailToWrite(to);
  }
  SyncFolder(fs::absolute(to).parent_path());
}

std::optional<fs::path> SetAside(const fs::path& path) {
  const fs::path aside = path.string() + ".damaged";
  std::error_code kept_in_place;
  fs::rename(path, aside, kept_in_place);
  if (kept_in_place) return std::nullopt;
  return aside;
}

void CheckSteps(StepCheck check) { stepCheck = std::move(check); }

void DeleteUnfinished(const fs::path& folder) {
  const auto is_unfinished = [](const fs::path& file) {
    const std::string name = file.filename();
    const std::size_t mark = name.rfind(UNFINISHED);
    return mark != std::string::npos && mark + UNFINISHED.size() + UNIQUE.size() == name.size();
  };
  // What cannot be read or removed only takes up room.
  std::error_code ignored;
  std::vector<fs::path> unfinished;
  for (fs::recursive_directory_iterator entry(folder, ignored), end; entry != end; entry.increment(ignored)) {
    if (is_unfinished(entry->path())) unfinished.push_back(entry->path());
  }
  for (const fs::path& file : unfinished) fs::remove(file, ignored);
}

}  // namespace files
