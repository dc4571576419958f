/*
 * Turns the sources of units into templates, pictures and icons, and puts them where each kind is
 * looked up. Heroes come from the rows of m_unit, other units from the files of their folder, and
 * effects go to every shelf. Most of the work is queued as jobs that hold the build by reference,
 * so it must outlive them. The rows of m_unit are walked once, when AddUnits is called, and must
 * be there by then.
 */
#include "content/steps/units.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "content/disk.h"
#include "content/figures/unit_source.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace content {
namespace {

// A template finds its pictures and effects only beside itself, so each of these places is complete in
// itself.
enum class Shelf { Units, Enemies, Packaged };

// Packaged entries become files under templates/, while the other two shelves are bundles.
void Shelve(Output& output, Shelf shelf, const std::string& entry, std::string bytes) {
  if (shelf == Shelf::Packaged) return output.AddPackaged("templates/" + entry, std::move(bytes));
  output.AddAsset(shelf == Shelf::Units ? "unit_prefab" : "enemy_prefab", entry, std::move(bytes));
}

// Each shelf gets its own copy, because Shelve takes its bytes over.
void ShelveEverywhere(Output& output, const std::string& entry, const std::string& bytes) {
  for (Shelf shelf : {Shelf::Units, Shelf::Enemies, Shelf::Packaged}) Shelve(output, shelf, entry, bytes);
}

void ShelvePictures(Output& output, Shelf shelf, const Puppet& puppet) {
  for (const Puppet::Bone& bone : puppet.bones()) {
    Shelve(output, shelf, puppet.PictureName(bone) + ".png", bone.picture.png);
  }
}

void AddEffectTemplates(Build& build) {
  for (const fs::path& file : ListFiles(build.source / "units/effects", ".json")) {
    // The JSON is handled at once; only the drawings below are left to jobs, as they have to be
    // rendered.
    ShelveEverywhere(build.output, file.filename(), ReadJsonSource(file, file.parent_path()).dump());
  }
  for (const fs::path& file : ListFiles(build.source / "art/effects", ".svg")) {
    build.jobs.Add([&build, file] {
      ShelveEverywhere(build.output, file.stem().string() + ".png",
                       build.renderer.Render(Svg::Load(file)).png);
    });
  }
}

// A stencil is a drawing with blanks for the unit: {figure}, the {x} and {y} of its face, {class} and
// {rarity}.
std::string DrawStencil(const Build& build, const std::string& stencil, const UnitSource& unit,
                        const SourceRow& row) {
  const fs::path file = build.source / "units/stencils" / (stencil + ".svg");
  const Svg& figure = unit.figure();
  // The root of the figure's drawing carries the position of the face as two numbers, x and then
  // y.
  const std::vector<double> face = figure.Numbers(figure.root(), "data-focus", 2);
  std::string text =
      fmt::format(fmt::runtime(files::Read(file)), fmt::arg("figure", figure.origin().stem().string()),
                  fmt::arg("x", face[0]), fmt::arg("y", face[1]), fmt::arg("class", unit.Class()),
                  fmt::arg("rarity", row.Integer("rarity")));
  return build.renderer.Render(Svg(std::move(text), file)).png;
}

void AddHero(Build& build, const SourceRow& row) {
  const fs::path file = build.source / "units/heroes" / (row.Text("prefab") + ".json");
  // Tested here so that the error points at the row that names the prefab.
  if (!fs::exists(file)) throw ContentError(row.place, "there is no " + file.string());
  const UnitSource unit(file, build.source, build.renderer);

  Shelve(build.output, Shelf::Units, unit.name() + ".json", unit.Template());
  // A hero also appears among the enemies: "anna" gives anna.json on one shelf and annaE.json on
  // the other. Its pictures go to both.
  Shelve(build.output, Shelf::Enemies, unit.name() + "E.json", unit.TwinTemplate());
  for (Shelf shelf : {Shelf::Units, Shelf::Enemies}) ShelvePictures(build.output, shelf, unit.puppet());

  // Pads to three digits: unit 7 gets "_007.png", while 1234 keeps all four.
  const std::string suffix = fmt::format("_{:03}.png", row.Integer("unit_id"));
  build.output.AddAsset("card", "card" + suffix, DrawStencil(build, "card", unit, row));
  // A unit without skills gets a card but neither icon nor banner.
  if (!unit.HasSkills()) return;
  build.output.AddAsset("unit_skill", "SkillIcon" + suffix, DrawStencil(build, "skill_icon", unit, row));
  build.output.AddAsset("unit_skill", "SkillUp" + suffix, DrawStencil(build, "skill_banner", unit, row));
}

void AddFolder(Build& build, const std::string& folder, Shelf shelf) {
  for (const fs::path& file : ListFiles(build.source / "units" / folder, ".json")) {
    // File and shelf are copied into the job, since the loop moves on before it may run.
    build.jobs.Add([&build, file, shelf] {
      const UnitSource unit(file, build.source, build.renderer);
      Shelve(build.output, shelf, unit.name() + ".json", unit.Template());
      ShelvePictures(build.output, shelf, unit.puppet());
    });
  }
}

}  // namespace

void AddUnits(Build& build) {
  // The brackets create an empty m_unit when there is none, and then no hero is queued.
  for (const SourceRow& row : build.tables["m_unit"]) {
    build.jobs.Add([&build, row] { AddHero(build, row); });
  }
  AddFolder(build, "enemies", Shelf::Enemies);
  AddFolder(build, "packaged", Shelf::Packaged);
  AddEffectTemplates(build);
}

}  // namespace content
