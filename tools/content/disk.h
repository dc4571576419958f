#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// A text source, without the byte-order mark that some editors put in front of UTF-8.
std::string ReadText(const std::filesystem::path& file);

// Replaces the file in one step and creates its folders. A file that already holds these bytes is left alone.
void UpdateFile(const std::filesystem::path& file, std::string_view bytes);

// The files at any depth below `folder`, sorted, without hidden ones. A missing folder has none.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder,
                                             std::string_view extension = {});

// A folder for intermediate files, removed with everything in it.
class ScratchFolder final {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

 private:
  std::filesystem::path _path;
};

}  // namespace content
