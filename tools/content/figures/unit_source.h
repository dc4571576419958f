#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "content/figures/json_source.h"
#include "content/figures/puppet.h"
#include "content/figures/rig.h"

namespace content {

// One unit, enemy or base as it is written down: a behaviour file, the figure that goes by its name, and that
// figure's rig. It makes the templates the game loads. The behaviour holds only what is the unit's own;
// layers, facing, animator, shadow and the heights of its displays follow from the side and the drawing.
class UnitSource final {
 public:
  // `content` is the folder of all sources.
  UnitSource(const std::filesystem::path& behaviour, const std::filesystem::path& content,
             const SvgRenderer& renderer);

  const std::string& name() const { return _name; }
  const Svg& figure() const { return _figure; }
  const Puppet& puppet() const { return _puppet; }

  bool HasSkills() const;
  // The first of its unit types, which for a fighting card is its class; "None" when it has none.
  std::string Class() const;

  // The template's JSON text, on the side that the behaviour names.
  std::string Template() const;
  // The same unit as an opponent plays it: mirrored, without skills, and with the behaviour's "twin" changes.
  std::string TwinTemplate() const;

 private:
  std::string Compile(Json behaviour) const;
  Json FigureObject(const Json& behaviour) const;
  Json Effect(const std::string& name) const;

  std::filesystem::path _file;
  std::filesystem::path _units_folder;
  std::string _name;
  std::shared_ptr<const Json> _behaviour;
  Svg _figure;
  Rig _rig;
  Puppet _puppet;
};

}  // namespace content
