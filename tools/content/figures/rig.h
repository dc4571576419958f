#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/figures/json_source.h"
#include "content/figures/puppet.h"

namespace content {

// The movements that a family of figures shares, written by bone name and in the drawing's own terms (its
// units, y down, clockwise angles). A figure is moved by those of its bones that the rig knows.
class Rig final {
 public:
  struct Attack {
    std::string name;
    // The wind-up is stretched or squeezed so that the blow lands at this time.
    double blow_time = 0;
  };

  explicit Rig(std::filesystem::path file);

  // The Animator component for the object that holds `puppet`, with the clips that the rig has of idle, walk,
  // hit and death, and with the attack if one is asked for.
  Json ToAnimator(const Puppet& puppet, const std::optional<Attack>& attack) const;

 private:
  struct Track {
    std::string bone;
    std::string channel;
    std::vector<double> times;
    std::vector<double> values;
  };
  struct Clip {
    double length = 0;
    double blow = 0;
    std::vector<Track> tracks;
  };

  Clip ReadClip(const std::string& name, const Json& source, bool is_attack) const;
  Clip TimedAttack(const Attack& attack) const;
  static Json ToState(const std::string& name, const Clip& clip, const Puppet& puppet);

  std::filesystem::path _file;
  std::map<std::string, Clip> _clips;
  std::map<std::string, Clip> _attacks;
};

}  // namespace content
