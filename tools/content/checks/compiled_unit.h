#pragma once

#include <map>
#include <string>
#include <vector>

namespace content {

// What the checks want to know of a unit's template. What it leaves out has the default of the game's
// component.
struct CompiledUnit {
  struct Skill {
    // As a text would give them: a factor in percent, and both without a sign.
    double amount;
    double seconds;
  };

  explicit CompiledUnit(const std::string& document);

  // The entries of `unitType`. A list of flags within it is given as its JSON text.
  std::vector<std::string> types;
  bool heals = false;
  bool hits_area = false;
  double start_range = 0;
  double stop_line = 0;
  double destroy_time = 0;
  double arrow_life = 0;
  // 1 to the right and -1 to the left; 0 for what does not walk.
  double forward = 0;
  // Where the middle of the attack range lies, to the right of the feet.
  double range_centre = 0;
  std::vector<Skill> skills;
  // The JSON text of the effects that are written in place, by name.
  std::multimap<std::string, std::string> own_effects;
};

}  // namespace content
