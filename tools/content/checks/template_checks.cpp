#include <algorithm>

#include "battle/battle_readers.h"
#include "content/campaign/heroes.h"
#include "content/checks/checks.h"
#include "content/checks/compiled_unit.h"
#include "engine/core/run.h"
#include "engine/templates/template_reader.h"

namespace fs = std::filesystem;

namespace content {
namespace {

constexpr double LEAST_DESTROY_TIME = 1;

// A place where templates lie, each beside its pictures and effects.
struct Shelf {
  const Output::Files& files;
  std::string prefix;
};

// The file in units/ that a template was made from; for a twin, its hero's.
Place SourceOf(const CheckedContent& content, const std::string& name) {
  return content.FileIn("units", name.ends_with('E') ? name.substr(0, name.size() - 1) : name);
}

// Calls `check` with the shelf, name and text of every template. What it throws is blamed on the source.
void ForEachTemplate(const CheckedContent& content, auto check) {
  for (const Shelf& shelf :
       {Shelf{content.Bundle("unit_prefab"), ""}, Shelf{content.Bundle("enemy_prefab"), ""},
        Shelf{content.packaged, "templates/"}}) {
    for (const auto& [entry, document] : shelf.files) {
      if (!entry.starts_with(shelf.prefix) || !entry.ends_with(".json")) continue;
      const std::string name = fs::path(entry).stem();
      try {
        check(shelf, name, document);
      } catch (const std::exception& error) {
        throw ContentError(SourceOf(content, name), error.what());
      }
    }
  }
}

TemplateAssets AssetsOf(const Shelf& shelf) {
  return {.picture = [&shelf](const std::string& name) -> Sprite {
            const auto file = shelf.files.find(shelf.prefix + name + ".png");
            return file == shelf.files.end() ? nullptr : Picture::FromPng(name, file->second);
          },
          .document = [&shelf](const std::string& name) -> std::optional<std::string> {
            const auto file = shelf.files.find(shelf.prefix + name + ".json");
            return file == shelf.files.end() ? std::nullopt : std::optional(file->second);
          }};
}

void Expect(bool holds, const std::string& message) {
  if (!holds) throw std::runtime_error(message);
}

void CheckFighter(const CompiledUnit& unit) {
  for (const std::string& type : unit.types) {
    // Special attacks compare whole entries, so they would never find a combined one.
    Expect(std::ranges::count(UNIT_TYPES, type) == 1, type + " is not a single type flag");
  }
  Expect(!unit.hits_area || unit.start_range > unit.stop_line,
         "its AttackStartRange ends before its stop line, so it would never attack a base");
  Expect(unit.destroy_time >= std::max(LEAST_DESTROY_TIME, unit.arrow_life),
         "destroyTime must be at least a second, and outlast its arrows");
  Expect(unit.forward == 0 || unit.heals || unit.range_centre * unit.forward > 0,
         "its AttackRange must lie in front of it");
}

}  // namespace

void CheckTemplates(const CheckedContent& content) {
  const Run run;
  AddBattleReaders();
  ForEachTemplate(content, [](const Shelf& shelf, const std::string& name, const std::string& document) {
    ReadTemplate(name, document, AssetsOf(shelf));
  });
}

void CheckFighters(const CheckedContent& content) {
  // The battle pools effects by name, and would show the first of two in place of the second.
  std::map<std::string, std::string> effects;
  ForEachTemplate(content, [&](const Shelf& shelf, const std::string&, const std::string& document) {
    const CompiledUnit unit(document);
    CheckFighter(unit);
    for (const auto& [name, effect] : unit.own_effects) {
      Expect(!shelf.files.contains(shelf.prefix + name + ".json") &&
                 effects.emplace(name, effect).first->second == effect,
             "another effect is also named " + name);
    }
  });
}

}  // namespace content
