/*
 * Collects the build's products under a lock and writes them out once the steps are done. Write
 * zips each bundle in a job of its own, lists the hashes and sizes of the zips in a manifest, and
 * then mirrors the served and the packaged files into separate folders. Mirroring comes last, so a
 * bundle that cannot be zipped throws before any file in the output changes.
 */
#include "content/output.h"

#include <fmt/format.h>
#include <zip.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "content/disk.h"
#include "content/jobs.h"
#include "platform/bundles/hash128.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace content {
namespace {

constexpr char BUNDLE_FOLDER[] = "production-v1/Android";
constexpr char MANIFEST_NAME[] = "Android";

// Every entry is dated 1 January 1980, so that a bundle's hash depends on its assets alone.
constexpr zip_uint16_t ZIP_EPOCH = 1 << 5 | 1;

bool AddEntry(zip_t* archive, const std::string& name, const std::string& bytes) {
  // The last 0 leaves the bytes with the caller. libzip reads them only when the archive is
  // closed, so they must live until then.
  zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
  const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
  // The archive owns the source only once it is added; after a failure it must be freed here.
  if (index < 0) {
    zip_source_free(source);
    return false;
  }
  // PNG data is compressed already, so deflating it again would cost time for next to nothing.
  const zip_int32_t method = name.ends_with(".png") ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
  return zip_set_file_compression(archive, index, method, 6) == 0 &&
         zip_file_set_dostime(archive, index, 0, ZIP_EPOCH, 0) == 0;
}

std::string Zip(const Output::Files& entries) {
  const ScratchFolder scratch;
  const fs::path file = scratch / "bundle";
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(file.c_str(), ZIP_CREATE, nullptr),
                                                         zip_discard);
  if (!archive) throw std::runtime_error("cannot create " + file.string());
  for (const auto& [name, bytes] : entries) {
    if (!AddEntry(archive.get(), name, bytes)) throw std::runtime_error(zip_strerror(archive.get()));
  }
  if (zip_close(archive.get()) != 0) throw std::runtime_error(zip_strerror(archive.get()));
  archive.release();  // A successful close frees it.
  return files::Read(file);
}

std::string Manifest(const Output::Files& bundles) {
  std::vector<std::string> lines;
  for (const auto& [name, bytes] : bundles) {
    lines.push_back(fmt::format(R"(  "{}":{{"hash":"{}","size":{}}})", name, Hash128::Of(bytes).ToString(),
                                bytes.size()));
  }
  return fmt::format("{{\"bundles\":{{\n{}\n}}}}\n", fmt::join(lines, ",\n"));
}

// False on a file system that has no hard links.
bool Link(const fs::path& existing, const fs::path& name) {
  std::error_code error;
  if (fs::equivalent(existing, name, error)) return true;
  fs::remove(name);
  fs::create_directories(name.parent_path());
  fs::create_hard_link(existing, name, error);
  return !error;
}

// Makes the folder hold these files and no others. Equal ones, like the ids of one tune, share their space.
void Mirror(const Output::Files& wanted, const fs::path& folder) {
  // The keys view the bytes held by `wanted`, so contents are compared without being copied.
  std::map<std::string_view, fs::path> written;
  for (const auto& [name, bytes] : wanted) {
    const auto [first, is_new] = written.emplace(bytes, folder / name);
    if (is_new || !Link(first->second, folder / name)) UpdateFile(folder / name, bytes);
  }
  for (const fs::path& file : ListFiles(folder)) {
    if (!wanted.contains(file.lexically_relative(folder))) fs::remove(file);
  }
}

}  // namespace

void Output::AddAsset(const std::string& bundle, const std::string& entry, std::string bytes) {
  const std::lock_guard lock(_mutex);
  if (!_bundles[bundle].emplace(entry, std::move(bytes)).second) {
    throw std::runtime_error(fmt::format("two sources make {} of the bundle {}", entry, bundle));
  }
}

void Output::AddPackaged(const std::string& path, std::string bytes) {
  const std::lock_guard lock(_mutex);
  if (!_packaged.emplace(path, std::move(bytes)).second) {
    throw std::runtime_error(fmt::format("two sources make the packaged file {}", path));
  }
}

void Output::Write(const fs::path& folder) const {
  Files served;
  Jobs jobs;
  for (const auto& [name, entries] : _bundles) {
    // The slot is made here, on the calling thread. A std::map never moves its nodes, so the
    // reference stays good while later slots are added, and each job writes only its own.
    jobs.Add([&archive = served[name], &entries = entries] { archive = Zip(entries); });
  }
  jobs.Run();
  // The manifest is built before it is inserted, so it does not list itself.
  served.emplace(MANIFEST_NAME, Manifest(served));

  Mirror(served, folder / BUNDLE_FOLDER);
  Mirror(_packaged, folder / "packaged");
}

}  // namespace content
