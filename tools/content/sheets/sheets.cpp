/*
 * Draws four contact sheets, the first from the figure sources through the build's renderer and
 * the other three from pictures already in the build's output. Each sheet is a list of entries
 * made by Figures or Assets and passed to DrawContactSheet.
 */
#include "content/sheets/sheets.h"

#include "content/disk.h"
#include "content/sheets/contact_sheet.h"

namespace fs = std::filesystem;

namespace content {
namespace {

constexpr int SHEET_WIDTH = 1720;
// A little larger than figures appear in battle.
constexpr double FIGURE_DENSITY = 0.65;

std::vector<SheetEntry> Figures(const Build& build) {
  const RenderOptions options{.element = "", .density = FIGURE_DENSITY, .trim = true};
  std::vector<SheetEntry> entries;
  for (const fs::path& file : ListFiles(build.source / "art/figures", ".svg")) {
    entries.push_back({file.stem(), build.renderer.Render(Svg::Load(file), options).png});
  }
  return entries;
}

std::vector<SheetEntry> Assets(const Build& build, std::string_view bundle_prefix, double scale) {
  std::vector<SheetEntry> entries;
  for (const auto& [bundle, files] : build.output.bundles()) {
    if (!bundle.starts_with(bundle_prefix)) continue;
    // Each entry of a matching bundle has to be a PNG, as drawing the sheet throws on anything
    // else.
    for (const auto& [name, png] : files) entries.push_back({fs::path(name).stem(), png, scale});
  }
  return entries;
}

}  // namespace

void WriteSheets(const Build& build, const fs::path& folder) {
  const auto write = [&](const char* name, const std::vector<SheetEntry>& entries) {
    UpdateFile(folder / name, DrawContactSheet(entries, SHEET_WIDTH));
  };
  write("figures.png", Figures(build));
  // At this scale a picture 400 pixels wide takes 196 on the sheet, and eight of them fill a row.
  write("cards.png", Assets(build, "card", 0.49));
  write("skills.png", Assets(build, "unit_skill", 0.42));
  write("backgrounds.png", Assets(build, "bg_", 0.205));
}

}  // namespace content
