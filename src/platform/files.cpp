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

// Whether the check lets the step go ahead, before it, or stand as done, after it; otherwise errno tells why
// not.
bool Checked(files::Step step, bool done, const fs::path& path, const fs::path& to = {}) {
  if (!stepCheck) return true;
  const int error = stepCheck({.step = step, .done = done, .path = path, .to = to});
  if (error == 0) return true;
  errno = error;
  return false;
}

// Takes a step that `act` does, which returns false with errno set when the system fails it.
template <class Act>
bool Take(files::Step step, const fs::path& path, Act&& act, const fs::path& to = {}) {
  return Checked(step, false, path, to) && act() && Checked(step, true, path, to);
}

bool WriteAll(const FileDescriptor& file, std::string_view bytes, const fs::path& path) {
  return Take(files::Step::Write, path, [&] {
    while (!bytes.empty()) {
      const ssize_t written = write(file.get(), bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) return false;
      if (written > 0) bytes.remove_prefix(written);
    }
    return true;
  });
}

bool Unlink(const fs::path& path) {
  return Take(files::Step::Delete, path, [&] { return unlink(path.c_str()) == 0 || errno == ENOENT; });
}

// Makes the names in a folder last, a rename's new one say. A file system that cannot sync a folder at all
// says so with EINVAL: its renames last as they may.
void SyncFolder(const fs::path& folder) {
  const bool synced = Take(files::Step::SyncFolder, folder, [&] {
    const FileDescriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return opened && (fsync(opened.get()) == 0 || errno == EINVAL);
  });
  if (!synced) FailToWrite(folder);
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

  // The check hears of the new file by its name with the Xs until mkostemp has chosen them.
  std::string temporary = fmt::format("{}{}{}", path.string(), UNFINISHED, UNIQUE);
  if (!Checked(Step::Create, false, temporary)) FailToWrite(path);
  const FileDescriptor file(mkostemp(temporary.data(), O_CLOEXEC));
  if (!file) FailToWrite(path);
  const auto sync = [&] { return fsync(file.get()) == 0; };
  const auto rename_into_place = [&] { return rename(temporary.c_str(), path.c_str()) == 0; };
  if (!Checked(Step::Create, true, temporary) || !WriteAll(file, bytes, temporary) ||
      !Take(Step::Sync, temporary, sync)) {
    const int error = errno;
    Unlink(temporary);
    FailToWrite(path, error);
  }
  if (!Take(Step::Rename, temporary, rename_into_place, path)) {
    const int error = errno;
    if (fs::exists(temporary)) Unlink(temporary);
    FailToWrite(path, error);
  }
  SyncFolder(folder);
}

void Move(const fs::path& from, const fs::path& to) {
  if (!Take(
          Step::Rename, from, [&] { return rename(from.c_str(), to.c_str()) == 0; }, to)) {
    FailToWrite(to);
  }
  SyncFolder(fs::absolute(to).parent_path());
}

bool Delete(const fs::path& path) { return Unlink(path); }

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
