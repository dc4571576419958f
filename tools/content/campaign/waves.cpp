/*
 * Expands the short wave notation of a quest into single arrivals and writes them out as the
 * script that the game plays. ReadWaves parses each wave, applies the pace and crowd of a
 * difficulty and sorts the result. WriteScript puts the base's life and the column header on top,
 * then a line per arrival, then the overtime enemies.
 */
#include "content/campaign/waves.h"

#include <algorithm>
#include <cmath>
#include <regex>

namespace content {
namespace {

// The order must match the arguments in EnemyLine.
constexpr char HEADER[] =
    "time,level,name,attack,life,defense,agility,toughness,stagger,magic_defense,magic_attack\n";

// The group comes `count` times, with `gap` between the starts of two turns.
struct Wave {
  double start;
  std::vector<std::string> group;
  int count;
  double gap;
};

Wave ParseWave(const std::string& text, double usual_gap, const Place& place) {
  // "30:slime+bat*3/2.5" sends a slime and a bat three times from time 30, 2.5 apart. The count
  // runs from 1 to 99, and a gap is accepted only after a count.
  static const std::regex FORM(R"((\d{1,4}):(\w+(?:\+\w+)*)(?:\*([1-9]\d?)(?:/(\d{1,3}(?:\.\d+)?))?)?)");
  std::smatch parts;
  if (!std::regex_match(text, parts, FORM)) {
    throw ContentError(place, fmt::format("\"{}\" is not TIME:ENEMY+ENEMY*COUNT/GAP", text));
  }
  std::vector<std::string> group = Split(parts.str(2), '+');
  // By default a turn starts when the one before has had a usual gap per member: two members at 2
  // make 4. This reads the group's size, so it must precede the move below.
  const double gap = parts[4].matched ? std::stod(parts[4]) : usual_gap * group.size();
  return {std::stod(parts[1]), std::move(group), parts[3].matched ? std::stoi(parts[3]) : 1, gap};
}

std::string EnemyLine(const Design& design, const Arrival& arrival, double level, const Place& place) {
  const SourceRow& enemy = design.Find("enemies", "name", arrival.enemy, place);
  const double power = design.Power(level);
  const auto grown = [&](const char* column) { return std::lround(enemy.Real(column) * power); };
  // The level is printed as a whole number, though the power comes from the exact one. Agility,
  // toughness and stagger do not grow with it.
  return fmt::format("{:.2f},{:.0f},{},{},{},{},{},{},{},{},{}\n", arrival.time, level,
                     enemy.Text("template").empty() ? arrival.enemy : enemy.Text("template"), grown("attack"),
                     grown("life"), grown("defense"), enemy.Real("agility"), enemy.Real("toughness"),
                     enemy.Real("stagger"), grown("magic_defense"), grown("magic_attack"));
}

}  // namespace

std::vector<Arrival> ReadWaves(const Design& design, const SourceRow& quest, double pace, double crowd) {
  const double usual_gap = design.Knob("wave_gap");
  std::vector<Arrival> arrivals;
  for (const std::string& text : Split(quest.Text("waves"), ' ')) {
    const Wave wave = ParseWave(text, usual_gap, quest.place);
    const long count = wave.count == 1 ? 1 : std::lround(wave.count * crowd);
    // Stretches or squeezes the gap so that the last turn starts when it did before. Five turns 4
    // apart span 16; a crowd of 1.8 makes them nine turns 2 apart. A single turn has no gap, which
    // also avoids dividing by zero.
    const double gap = count > 1 ? wave.gap * (wave.count - 1) / (count - 1) : 0;
    for (int turn = 0; turn < count; ++turn) {
      for (size_t member = 0; member < wave.group.size(); ++member) {
        arrivals.push_back({(wave.start + turn * gap + member * usual_gap) * pace, wave.group[member]});
      }
    }
  }
  // A small crowd can round a wave down to nothing, so this is tested after the expansion. Callers
  // use front() and back() without a check of their own.
  if (arrivals.empty()) throw ContentError(quest.place, "has no waves");
  // The game waits for each line in turn, so waves that overlap must be interleaved.
  std::ranges::stable_sort(arrivals, {}, &Arrival::time);
  return arrivals;
}

std::string WriteScript(const Design& design, const SourceRow& quest, const SourceRow& difficulty,
                        double level) {
  const double base_life = TwoDigits(design.Knob("base_life") * quest.Real("base") * design.Power(level));
  std::string script = fmt::format("{:.0f}\n{}", base_life, HEADER);

  const auto arrivals = ReadWaves(design, quest, difficulty.Real("pace"), difficulty.Real("crowd"));
  // The edge strengthens the enemies but not the base, whose life is based on the plain level.
  const double enemy_level = level + quest.Real("edge");
  for (const Arrival& arrival : arrivals) script += EnemyLine(design, arrival, enemy_level, quest.place);

  // Added after the sort and untouched by the pace, so overtime_at has to lie beyond the last
  // arrival to keep the lines in order. At 300 with a wave gap of 2, they come at 300, 302, 304.
  for (int i = 0; i < design.Knob("overtime_count"); ++i) {
    const Arrival late = {design.Knob("overtime_at") + i * design.Knob("wave_gap"), arrivals.front().enemy};
    script += EnemyLine(design, late, enemy_level + design.Knob("overtime_levels"), quest.place);
  }
  return script;
}

}  // namespace content
