/*
 * Wraps libzip to list entry names and to unpack one entry at a time into a string. Read checks
 * existence, then size, then content, so the limit applies before memory is set aside.
 */
#include "platform/bundles/zip_archive.h"

#include <fmt/format.h>
#include <zip.h>

#include <stdexcept>

// The archive is released with zip_discard, which closes it without writing anything back.
ZipArchive::ZipArchive(const std::filesystem::path& file)
    : _zip(zip_open(file.c_str(), ZIP_RDONLY, nullptr), zip_discard) {
  if (!_zip) throw std::runtime_error(fmt::format("{} cannot be opened as a zip file", file.string()));
}

std::vector<std::string> ZipArchive::EntryNames() const {
  std::vector<std::string> names;
  for (zip_int64_t i = 0, count = zip_get_num_entries(_zip.get(), 0); i < count; ++i) {
    // A null name, which libzip returns on an error, is left out of the list.
    if (const char* name = zip_get_name(_zip.get(), i, 0)) names.emplace_back(name);
  }
  return names;
}

std::optional<std::string> ZipArchive::Read(const std::string& name) const {
  zip_stat_t entry;
  if (zip_stat(_zip.get(), name.c_str(), 0, &entry) != 0) return std::nullopt;
  if (entry.size > LARGEST_ENTRY) throw std::runtime_error(fmt::format("\"{}\" is too large", name));

  // Opening by index reads the very entry that was measured above.
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(_zip.get(), entry.index, 0),
                                                                zip_fclose);
  // The read past the stated size catches an entry that lies about it, and has libzip test the checksum.
  std::string bytes(entry.size, '\0');
  char beyond = 0;
  if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
      zip_fread(file.get(), &beyond, 1) != 0) {
    throw std::runtime_error(fmt::format("\"{}\" is damaged", name));
  }
  return bytes;
}
