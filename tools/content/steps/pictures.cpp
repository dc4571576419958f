#include "content/steps/pictures.h"

#include <algorithm>
#include <cctype>

#include "content/disk.h"

namespace fs = std::filesystem;

namespace content {
namespace {

// These are not pictures in themselves, but material for other drawings and for the figure compiler.
bool IsMaterial(const std::string& folder) {
  return folder == "parts" || folder == "figures" || folder == "effects";
}

// Backgrounds and gacha banners are large and shown one at a time, so each has a bundle to itself.
std::string BundleOf(const std::string& folder, std::string asset) {
  if (folder != "bg" && folder != "gasha") return folder;
  std::ranges::transform(asset, asset.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return folder + "_" + asset;
}

}  // namespace

void AddPictures(Build& build) {
  const fs::path art = build.source / "art";
  for (const fs::path& file : ListFiles(art, ".svg")) {
    const fs::path picture = file.lexically_relative(art).replace_extension(".png");
    if (!picture.has_parent_path()) throw ContentError({file}, "belongs in the folder of a bundle");
    const std::string folder = *picture.begin();
    if (IsMaterial(folder)) continue;

    build.jobs.Add([&build, file, picture, folder] {
      std::string png = build.renderer.Render(Svg::Load(file)).png;
      if (folder == "ui") {
        build.output.AddPackaged(picture, std::move(png));
      } else {
        build.output.AddAsset(BundleOf(folder, picture.stem()), picture.filename(), std::move(png));
      }
    });
  }
}

}  // namespace content
