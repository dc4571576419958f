/*
 * Turns tunes and effect recipes into Ogg clips among the packaged files and compares those with
 * the game's sound ids. AddMusic and AddEffects only queue jobs, one for each row or recipe, and
 * each job hands the cache its inputs along with a function that makes the clip. CheckSounds looks
 * at the packaged files, so it is of use only once those jobs have finished.
 */
#include "content/steps/sounds.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <span>
#include <sstream>
#include <stdexcept>

#include "app/base/sound_ids.h"
#include "content/disk.h"
#include "content/sound/effect_recipe.h"
#include "content/sound/performance.h"

namespace content {
namespace {

constexpr int MUSIC_QUALITY = 2;
constexpr int EFFECT_QUALITY = 5;
constexpr double MUSIC_LEVEL_WINDOW_SECONDS = 3;
// The one effect that is meant to be heard as nothing.
constexpr std::string_view SILENT_EFFECT = "BLANK";

// The sound tools know nothing of where their input was written down.
std::string Blaming(const Place& place, const std::function<std::string()>& make) {
  // Any standard exception comes out as a ContentError that keeps the message and adds the place.
  try {
    return make();
  } catch (const std::exception& error) {
    throw ContentError(place, error.what());
  }
}

std::string RecordTune(const std::string& abc, bool loops, double level) {
  auto [recording, seconds] = Perform(abc);
  // A loop keeps its exact length and folds its tail into the start; a tune that ends loses its
  // tail. Both come before Normalise, since the folded tail changes the loudness.
  if (loops) {
    recording.CloseLoop(seconds);
  } else {
    recording.TrimTail();
  }
  recording.Normalise(level, MUSIC_LEVEL_WINDOW_SECONDS);
  return recording.EncodeOgg(MUSIC_QUALITY);
}

void AddTune(Build& build, const SourceRow& row) {
  const std::filesystem::path file = build.source / "sound/music" / (row.Text("tune") + ".abc");
  const std::string abc = ReadText(file);
  const bool loops = row.Integer("loops") != 0;
  const double level = row.Real("level");
  // The inputs are what the row and its file contribute to the sound. The ids are left out, as
  // they only name copies; constants such as MUSIC_QUALITY are no part of the inputs either.
  const std::string ogg = build.cache.Get("music-1", {abc, row.Text("loops"), row.Text("level")}, [&] {
    return Blaming({file}, [&] { return RecordTune(abc, loops, level); });
  });

  // The ids are separated by white space: "town shop" packages the same bytes as town.ogg and
  // shop.ogg.
  std::istringstream ids(row.Text("ids"));
  for (std::string id; ids >> id;) build.output.AddPackaged("sound/bgm/" + id + ".ogg", ogg);
}

// A recipe whose filters or volumes cancel it out would otherwise play as a silent gap.
std::string RecordEffect(const EffectRecipe& recipe) {
  const Recording effect = MakeEffect(recipe);
  // Comparing the two answers catches both mistakes: a silent recipe that should sound, and a
  // SILENT_EFFECT that does.
  if (effect.IsSilent() != (recipe.id == SILENT_EFFECT)) {
    throw std::runtime_error(recipe.id + (effect.IsSilent() ? " makes no sound" : " must be silent"));
  }
  return effect.EncodeOgg(EFFECT_QUALITY);
}

void AddEffect(Build& build, const EffectRecipe& recipe) {
  std::string ogg = build.cache.Get("effect-2", {fmt::format("{}", recipe.lines)}, [&] {
    return Blaming(recipe.place, [&] { return RecordEffect(recipe); });
  });
  build.output.AddPackaged("sound/se/" + recipe.id + ".ogg", std::move(ogg));
}

void CheckClips(const Build& build, const std::string& folder, std::span<const std::string_view> ids,
                const Place& source) {
  const Output::Files& packaged = build.output.packaged();
  // The first loop finds ids without a clip, the second clips without an id.
  for (std::string_view id : ids) {
    if (!packaged.contains(fmt::format("{}{}.ogg", folder, id))) {
      throw ContentError(source, fmt::format("nothing plays for {}", id));
    }
  }
  for (const auto& [path, bytes] : packaged) {
    // For "sound/bgm/town.ogg" the stem is "town". Packaged files outside `folder` are passed over
    // by the test of the path.
    const std::string id = std::filesystem::path(path).stem();
    if (path.starts_with(folder) && std::ranges::find(ids, id) == ids.end()) {
      throw ContentError(source, "the game has no sound called " + id);
    }
  }
}

}  // namespace

void AddMusic(Build& build) {
  for (const SourceRow& row : ReadCsv(build.source / "sound/music.csv")) {
    // The job gets its own copy of the row, because the loop's row may be gone when it runs. The
    // build is held by reference and must outlive the jobs.
    build.jobs.Add([&build, row] { AddTune(build, row); });
  }
}

void AddEffects(Build& build) {
  for (const auto& file : ListFiles(build.source / "sound/effects", ".sox")) {
    for (const EffectRecipe& recipe : ParseEffectRecipes(ReadText(file), file)) {
      build.jobs.Add([&build, recipe] { AddEffect(build, recipe); });
    }
  }
}

void CheckSounds(const Build& build) {
  CheckClips(build, "sound/bgm/", BGM_NAMES, {build.source / "sound/music.csv"});
  CheckClips(build, "sound/se/", SE_NAMES, {build.source / "sound/effects"});
}

}  // namespace content
