#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct zip;

// A zip file that is open for reading. Entries are only ever unpacked into memory, so their names can do no
// harm.
class ZipArchive final {
 public:
  static constexpr std::size_t LARGEST_ENTRY = std::size_t{64} << 20;

  explicit ZipArchive(const std::filesystem::path& file);

  std::vector<std::string> EntryNames() const;
  // None when there is no such entry. One that is damaged or larger than `LARGEST_ENTRY` is an error.
  std::optional<std::string> Read(const std::string& name) const;

 private:
  std::unique_ptr<zip, void (*)(zip*)> _zip;
};
