/*
 * Reads keyframed clips from JSON and writes them as an Animator for a given puppet. The
 * constructor checks the clips and attacks and stores them in the drawing's terms. ToAnimator
 * turns them into states through ToState, which drops bones that the puppet lacks and converts
 * values by CHANNELS; an attack first goes through TimedAttack. A Rig stores nothing about a
 * puppet, so it can serve several.
 */
#include "content/figures/rig.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "content/content_error.h"

namespace content {
namespace {

constexpr double CROSS_FADE = 0.08;

// What a rig's channel is called in a template, and the factor that turns its values into the world's terms.
struct Channel {
  const char* property;
  double factor;
};

// The drawing has y down and clockwise angles, hence the minus signs: a y of 20 becomes -0.2, an
// angle of 30 a rotation of -30.
const std::map<std::string, Channel> CHANNELS = {
    {"x", {"x", WORLD_UNITS_PER_SVG_UNIT}},
    {"y", {"y", -WORLD_UNITS_PER_SVG_UNIT}},
    {"angle", {"rotation", -1}},
    {"scale_x", {"scale_x", 1}},
    {"scale_y", {"scale_y", 1}},
    {"alpha", {"alpha", 1}},
};

bool Loops(const std::string& state) { return state == "idle" || state == "walk"; }

// Nothing leads out of death.
Json Transitions(const Json& states) {
  Json living = Json::array();
  for (const auto& [name, state] : states.items()) {
    if (name != "death") living.push_back(name);
  }
  Json transitions = Json::array();
  for (const char* trigger : {"death", "hit", "attack"}) {
    if (states.contains(trigger))
      transitions.push_back({{"from", living}, {"to", trigger}, {"trigger", trigger}});
  }
  // The constructor insists on idle, so both ends exist. Hit and attack need no such pair, as
  // ToState gives them idle as their "next".
  if (states.contains("walk")) {
    transitions.push_back({{"from", "idle"}, {"to", "walk"}, {"when", "walk"}});
    transitions.push_back({{"from", "walk"}, {"to", "idle"}, {"unless", "walk"}});
  }
  return transitions;
}

}  // namespace

Rig::Rig(std::filesystem::path file) : _file(std::move(file)) {
  try {
    Json source = ReadJsonSource(_file, _file.parent_path());
    // On a non-const object [] adds a missing key as null, which has no items. A rig without
    // attacks is therefore accepted, and one without clips fails the idle check below.
    for (const auto& [name, clip] : source["clips"].items()) _clips[name] = ReadClip(name, clip, false);
    for (const auto& [name, clip] : source["attacks"].items()) _attacks[name] = ReadClip(name, clip, true);
  } catch (const Json::exception& error) {
    throw ContentError({_file}, error.what());
  }
  if (!_clips.contains("idle")) throw ContentError({_file}, "has no idle clip");
}

Rig::Clip Rig::ReadClip(const std::string& name, const Json& source, bool is_attack) const {
  const auto mistake = [&](const std::string& message) {
    return ContentError({_file}, name + ": " + message);
  };

  const auto read_times = [&](const Json& list) {
    const auto times = list.get<std::vector<double>>();
    // Equal neighbours are a mistake too, since greater_equal matches them. The size is tested
    // before times[0] is read.
    if (times.size() < 2 || times[0] != 0 ||
        std::ranges::adjacent_find(times, std::greater_equal()) != times.end()) {
      throw mistake("times must start at 0 and rise");
    }
    return times;
  };

  Clip clip{read_times(source.at("times")).back(), source.value("blow", 0.0), {}};
  // TimedAttack divides by the blow, so it must not be 0.
  if (is_attack && (clip.blow <= 0 || clip.blow > clip.length))
    throw mistake("the blow must fall within the clip");

  for (const auto& [bone, channels] : source.at("bones").items()) {
    // A bone may bring times of its own; otherwise it uses those of the clip.
    const std::vector<double> times = read_times(channels.value("times", source.at("times")));
    for (const auto& [channel, values] : channels.items()) {
      if (channel == "times") continue;
      if (!CHANNELS.contains(channel)) throw mistake(fmt::format("{} has no channel {}", bone, channel));
      if (values.size() != times.size()) {
        throw mistake(fmt::format("{}.{} needs one value for each time", bone, channel));
      }
      clip.tracks.push_back({bone, channel, times, values.get<std::vector<double>>()});
    }
  }
  return clip;
}

Rig::Clip Rig::TimedAttack(const Attack& attack) const {
  const auto found = _attacks.find(attack.name);
  if (found == _attacks.end()) throw ContentError({_file}, "has no attack \"" + attack.name + '"');

  Clip clip = found->second;
  // Times up to the blow are scaled and later ones shifted, so the follow-through keeps its pace.
  // With a blow at 0.4 that is wanted at 0.6, 0.2 becomes 0.3, 0.4 becomes 0.6 and 0.7 becomes
  // 0.9.
  const auto retimed = [blow = clip.blow, wanted = attack.blow_time](double time) {
    return Rounded(time <= blow ? time * wanted / blow : time - blow + wanted);
  };
  for (Track& track : clip.tracks) std::ranges::transform(track.times, track.times.begin(), retimed);
  clip.length = retimed(clip.length);
  clip.blow = attack.blow_time;
  return clip;
}

Json Rig::ToState(const std::string& name, const Clip& clip, const Puppet& puppet) {
  Json tracks = Json::array();
  for (const Track& track : clip.tracks) {
    // An empty path means that the figure has no such bone, which is no mistake: figures of one
    // family may differ.
    const std::string path = puppet.PathOf(track.bone);
    if (path.empty()) continue;
    const Channel& channel = CHANNELS.at(track.channel);
    Json values = Json::array();
    for (double value : track.values) values.push_back(Rounded(value * channel.factor));

    Json& written = tracks.emplace_back(Json{{"path", path},
                                             {"property", channel.property},
                                             {"times", track.times},
                                             {"values", values},
                                             {"ease", name == "walk" ? "Smooth" : "InOutSine"}});
    if (track.channel != "alpha") continue;
    written["deep"] = true;
    // The shadow lies beside the root bone, and has to fade with it.
    if (track.bone == Puppet::ROOT_BONE) written["path"] = "";
  }

  Json state = {{"length", clip.length}, {"tracks", tracks}};
  // Death gets neither key, so nothing here leads on from its end.
  if (Loops(name)) {
    state["loop"] = true;
  } else if (name != "death") {
    state["next"] = "idle";
  }
  return state;
}

Json Rig::ToAnimator(const Puppet& puppet, const std::optional<Attack>& attack) const {
  Json states;
  for (const auto& [name, clip] : _clips) states[name] = ToState(name, clip, puppet);
  // The state is called "attack" whichever attack was chosen, because Transitions looks for that
  // name.
  if (attack) states["attack"] = ToState("attack", TimedAttack(*attack), puppet);
  return {{"component", "Animator"},
          {"start", "idle"},
          {"fade", CROSS_FADE},
          {"states", states},
          {"transitions", Transitions(states)}};
}

}  // namespace content
