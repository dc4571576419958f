#pragma once

#include <sys/resource.h>

#include <filesystem>

// No file may grow, as on a disk that is full. Writing past the limit would end the process, so that signal
// is ignored meanwhile.
class FullDisk final {
 public:
  FullDisk();
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit _before{};
  void (*_signal)(int) = nullptr;
};

// The data folder and all in it lose their write permissions. Whoever may ignore them, as root may, does not
// meanwhile: the capability goes from this thread, on which the game runs, and comes back.
class ReadOnlyFolder final {
 public:
  explicit ReadOnlyFolder(std::filesystem::path folder);
  ~ReadOnlyFolder();
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

 private:
  void SetWritable(bool writable) const;
  static void SetOverride(bool allowed);

  std::filesystem::path _folder;
};
