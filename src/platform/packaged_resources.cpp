/*
 * Reads assets and plain files from the packaged folder through one asset source that lives as
 * long as the run. Pictures and templates pass through Keep, which loads each name once, whereas
 * texts are loaded anew at each call.
 */
#include "platform/packaged_resources.h"

#include <map>

#include "engine/core/run.h"
#include "platform/asset_source.h"
#include "platform/files.h"
#include "platform/net/url.h"
#include "platform/platform.h"

namespace {

class Package final : public AssetSource {
 public:
  std::map<std::string, Sprite> pictures;
  std::map<std::string, Template> templates;

  // A result of none is kept like any other, so a file that turns up later in the run is not
  // noticed. If loading throws, nothing is kept and the next call tries again.
  template <Asset T>
  T Keep(std::map<std::string, T>& kept, const std::string& name) {
    if (const auto found = kept.find(name); found != kept.end()) return found->second;
    return kept.emplace(name, LoadAsset<T>(name)).first->second;
  }

 private:
  std::optional<std::string> ReadFile(const std::string& file_name) const override {
    return PackagedResources::ReadFile(file_name);
  }
};

const RunLocal<Package> package;

}  // namespace

Sprite PackagedResources::LoadPicture(const std::string& name) {
  return package->Keep(package->pictures, name);
}

Template PackagedResources::LoadTemplate(const std::string& name) {
  return package->Keep(package->templates, name);
}

TextAsset PackagedResources::LoadText(const std::string& name) { return package->LoadAsset<TextAsset>(name); }

std::optional<std::string> PackagedResources::ReadFile(const std::string& file_name) {
  return files::ReadIfExists(folder() / file_name);
}

std::filesystem::path PackagedResources::folder() { return Platform::options().contentFolder / "packaged"; }

std::string PackagedResources::folderUrl() { return url::AsFolder(url::FromPath(folder())); }
