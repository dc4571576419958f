#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

namespace content {

// Everything the game will receive, gathered in memory so that a failed build leaves the last good one on
// disk. Jobs may add to it at the same time; giving one name twice is an error.
class Output final {
 public:
  using Files = std::map<std::string, std::string>;  // bytes by name

  // `entry` is the asset's name with its extension: .png, .json, .txt or .bytes.
  void AddAsset(const std::string& bundle, const std::string& entry, std::string bytes);
  // A file that ships with the game itself, by its path below packaged/.
  void AddPackaged(const std::string& path, std::string bytes);

  // For the steps that look at what earlier ones made. Not to be called while jobs run.
  const std::map<std::string, Files>& bundles() const { return _bundles; }
  const Files& packaged() const { return _packaged; }

  // Writes the bundles, their manifest and the packaged files, and removes those of earlier builds that are
  // no longer made.
  void Write(const std::filesystem::path& folder) const;

 private:
  std::mutex _mutex;
  std::map<std::string, Files> _bundles;
  Files _packaged;
};

}  // namespace content
