/*
 * Reads text sources, writes output that has changed, lists files in a stable order and holds
 * scratch files for the life of an object.
 */
#include "content/disk.h"

#include <stdlib.h>

#include <algorithm>
#include <system_error>

#include "engine/render/utf8.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace content {

std::string ReadText(const fs::path& file) {
  std::string text = files::Read(file);
  utf8::DropByteOrderMark(text);
  return text;
}

void UpdateFile(const fs::path& file, std::string_view bytes) {
  if (files::ReadIfExists(file) == bytes) return;
  files::WriteWhole(file, bytes);
  // Content is no secret, and whoever serves or plays it may be another user than the one who built it.
  fs::permissions(file, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> found;
  if (!fs::is_directory(folder)) return found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const fs::path& file = entry.path();
    if (file.filename().native().starts_with('.') || !entry.is_regular_file()) continue;
    // The extension is compared with its dot, as in ".svg".
    if (extension.empty() || file.extension() == extension) found.push_back(file);
  }
  // Directory iteration has no set order; sorting makes the result repeatable.
  std::ranges::sort(found);
  return found;
}

ScratchFolder::ScratchFolder() {
  std::string pattern = fs::temp_directory_path() / "veltra-content-XXXXXX";
  // mkdtemp fills in the X's inside the string itself, so pattern holds the real path afterwards.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  _path = pattern;
}

ScratchFolder::~ScratchFolder() {
  // With an error code remove_all reports a failed removal instead of throwing out of the
  // destructor.
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}

}  // namespace content
