/*
 * Reads sound recipes from text and turns them into recordings. ParseEffectRecipes splits the text
 * into recipes, with abbreviations replaced as each line is read; MakeEffect then runs a recipe's
 * lines in order over one mono mix, where sox and Perform supply the layers. The order of lines
 * matters, since a "then" line reworks only what was mixed before it.
 */
#include "content/sound/effect_recipe.h"

#include <fmt/format.h>

#include <map>
#include <span>
#include <sstream>

#include "content/disk.h"
#include "content/sound/performance.h"
#include "content/sound/program.h"

namespace content {
namespace {

using Words = std::vector<std::string>;

// The ear judges a short sound by about its loudest tenth of a second.
constexpr double USUAL_LEVEL = -16;
constexpr double LEVEL_WINDOW_SECONDS = 0.1;

Words Expand(const std::string& line, const std::map<std::string, Words>& abbreviations, const Place& place) {
  Words words;
  std::istringstream stream(line.substr(0, line.find('#')));
  for (std::string word; stream >> word;) {
    if (!word.starts_with('$')) {
      words.push_back(word);
      continue;
    }
    const auto meaning = abbreviations.find(word.substr(1));
    if (meaning == abbreviations.end()) throw ContentError(place, word + " is not defined");
    // What is stored was itself expanded when it was defined, so one pass is enough, and an
    // abbreviation can use only earlier ones.
    words.insert(words.end(), meaning->second.begin(), meaning->second.end());
  }
  return words;
}

// Passes `input` through a chain of sox effects; without input, the chain starts from endless silence.
Recording Sox(const Recording* input, std::span<const std::string> chain) {
  const ScratchFolder scratch;
  // -R fixes the seed of the noise.
  Words command{"sox", "-R", "-r", std::to_string(Recording::RATE), "-c", "1"};
  if (input) {
    // The .f32 file has no header: sox knows its rate and channel count from the options above.
    input->SaveRaw(scratch / "in.f32");
    command.push_back(scratch / "in.f32");
  } else {
    command.push_back("-n");
  }
  command.push_back(scratch / "out.f32");
  command.insert(command.end(), chain.begin(), chain.end());
  // sox only speaks up when something is wrong, clipping above all.
  if (const std::string warning = RunProgram(command); !warning.empty()) throw std::runtime_error(warning);
  return Recording::LoadRaw(scratch / "out.f32", 1);
}

// "notes PROGRAM ABC...": a phrase on a General MIDI instrument, in units of 50 milliseconds.
Recording PlayNotes(const Words& line) {
  if (line.size() < 3) throw std::runtime_error("notes needs an instrument and a phrase");
  // At 300 quarter notes a minute a quarter lasts 200 milliseconds, so the sixteenth that L sets
  // as the unit lasts 50.
  const std::string abc = fmt::format(
      "X:1\nT:Effect\nM:none\nL:1/16\nQ:1/4=300\nK:C\n%%MIDI program {}\n%%MIDI nobeataccents\n"
      "%%MIDI chordattack 0\n{}\n",
      line[1], fmt::join(line.begin() + 2, line.end(), " "));
  Recording phrase = Perform(abc).recording.ToMono();
  phrase.Normalise(USUAL_LEVEL - 10, LEVEL_WINDOW_SECONDS);
  return phrase;
}

}  // namespace

std::vector<EffectRecipe> ParseEffectRecipes(const std::string& text, const std::filesystem::path& origin) {
  std::vector<EffectRecipe> recipes;
  std::map<std::string, Words> abbreviations;
  std::istringstream stream(text);
  Place place{origin, 0};
  for (std::string line; std::getline(stream, line);) {
    ++place.line;
    const Words words = Expand(line, abbreviations, place);
    if (words.empty()) continue;
    const std::string& first = words[0];
    // After "hit = synth 0.2 noise", the line "$hit vol 2" reads as "synth 0.2 noise vol 2". A
    // later definition of the same name replaces this one for the lines that follow, and
    // definitions carry over from one recipe to the next.
    if (words.size() > 2 && words[1] == "=") {
      abbreviations[first] = Words(words.begin() + 2, words.end());
    } else if (words.size() == 1 && first.starts_with('[') && first.ends_with(']')) {
      recipes.push_back({place, first.substr(1, first.size() - 2), {}});
    } else if (recipes.empty()) {
      throw ContentError(place, "a recipe starts with its [id]");
    } else {
      recipes.back().lines.push_back(words);
    }
  }
  return recipes;
}

Recording MakeEffect(const EffectRecipe& recipe) {
  Recording mix(1);
  double level = USUAL_LEVEL;
  for (const Words& line : recipe.lines) {
    if (line[0] == "synth") {
      // The word itself stays in the chain, as synth is also the name of the sox effect that makes
      // the sound.
      mix.Mix(Sox(nullptr, line));
    } else if (line[0] == "notes") {
      mix.Mix(PlayNotes(line));
    } else if (line[0] == "then") {
      mix = Sox(&mix, std::span(line).subspan(1));
    } else if (line[0] == "level" && line.size() == 2) {
      // "level 3" gives -16 + 3 = -13. It takes effect at the end wherever it stands, and the last
      // such line wins.
      level = USUAL_LEVEL + std::stod(line[1]);
    } else {
      throw std::runtime_error(fmt::format("cannot read \"{}\"", fmt::join(line, " ")));
    }
  }
  mix.TrimTail();
  mix.Normalise(level, LEVEL_WINDOW_SECONDS);
  return mix;
}

}  // namespace content
