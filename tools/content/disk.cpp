#include "content/disk.h"

#include <fmt/core.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <system_error>

#include "content/content_error.h"

namespace fs = std::filesystem;

namespace content {

std::string ReadFile(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) throw ContentError({file}, error.message());
  std::string bytes(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    throw ContentError({file}, "cannot be read");
  }
  return bytes;
}

void UpdateFile(const fs::path& file, std::string_view bytes) {
  std::error_code missing;
  if (fs::file_size(file, missing) == bytes.size() && ReadFile(file) == bytes) return;

  fs::create_directories(file.parent_path());
  // The thread's id is unique on the machine, so builds that share a cache never write the same draft.
  const fs::path draft = file.parent_path() / fmt::format(".{}.{}", file.filename().string(), gettid());
  std::ofstream stream(draft, std::ios::binary);
  stream.write(bytes.data(), std::ssize(bytes));
  stream.close();
  if (!stream) {
    fs::remove(draft);
    throw ContentError({file}, "cannot be written");
  }
  fs::rename(draft, file);
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const fs::path& file = entry.path();
    if (file.filename().native().starts_with('.') || !entry.is_regular_file()) continue;
    if (extension.empty() || file.extension() == extension) files.push_back(file);
  }
  std::ranges::sort(files);
  return files;
}

ScratchFolder::ScratchFolder() {
  std::string pattern = fs::temp_directory_path() / "veltra-content-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  _path = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}

}  // namespace content
