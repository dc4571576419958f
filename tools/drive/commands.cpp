/*
 * Plays a script of one-line commands against a Driver. Execute takes the first word of a line,
 * seeks it among the actions and then among the questions, and hands the rest to the function
 * found, which reads its own arguments. An action yields null, a question its value. Bad arguments
 * and failures of the driver arrive as exceptions, which PlayCommands turns into an answer before
 * it goes on with the next line.
 */
#include "drive/commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <utility>

#include "drive/driver.h"
#include "engine/core/faults.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr float FARTHEST = 100'000;
constexpr double LONGEST_HOLD = 3600;

// A command line, read from the left.
class Words final {
 public:
  // This is only a view, so the line must outlive it. Cutting the carriage return admits Windows
  // line ends; for a line of blanks, npos + 1 is 0 and nothing is left.
  explicit Words(std::string_view line) : _left(line.substr(0, line.find_last_not_of(" \t\r") + 1)) {}

  std::string_view Next() {
    SkipBlanks();
    const std::string_view word = _left.substr(0, _left.find_first_of(" \t"));
    _left.remove_prefix(word.size());
    return word;
  }

  template <class T>
  T Number(T min, T max) {
    const std::string_view word = Next();
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be the number, so "12px" fails. The range test is negated because NaN
    // compares false with everything and would slip through two plain tests.
    if (error != std::errc() || end != word.data() + word.size() || !(value >= min && value <= max)) {
      throw DriverError(fmt::format("expected a number from {} to {}, not \"{}\"", min, max, word));
    }
    return value;
  }

  // The rest of the line, blanks and all.
  std::string_view Rest() {
    SkipBlanks();
    return std::exchange(_left, {});
  }

  std::string_view Required(std::string_view what) {
    const std::string_view rest = Rest();
    if (rest.empty()) throw DriverError(fmt::format("expected {}", what));
    return rest;
  }

  void End() {
    if (const std::string_view rest = Rest(); !rest.empty())
      throw DriverError(fmt::format("unexpected \"{}\"", rest));
  }

 private:
  void SkipBlanks() { _left.remove_prefix(std::min(_left.size(), _left.find_first_not_of(" \t"))); }

  std::string_view _left;
};

void RunFrames(Driver& driver, Words& words) {
  const int count = words.Number(0, std::numeric_limits<int>::max());
  // Tested before the driver is called, so a line with stray words does nothing to the game.
  words.End();
  driver.Frames(count);
}

void Hold(Driver& driver, Words& words) {
  // The time comes first, as the path takes the rest of the line and may hold blanks.
  const double seconds = words.Number(0.0, LONGEST_HOLD);
  driver.Hold(seconds, words.Required("a path"));
}

void Drag(Driver& driver, Words& words) {
  float numbers[4];
  for (float& number : numbers) number = words.Number(-FARTHEST, FARTHEST);
  words.End();
  driver.Drag({numbers[0], numbers[1]}, {numbers[2], numbers[3]});
}

void TurnWheel(Driver& driver, Words& words) {
  const float notches = words.Number(-FARTHEST, FARTHEST);
  words.End();
  driver.Wheel(notches);
}

template <void (Driver::*operation)()>
void Plain(Driver& driver, Words& words) {
  words.End();
  (driver.*operation)();
}

constexpr std::pair<std::string_view, void (*)(Driver&, Words&)> ACTIONS[] = {
    {"frames", RunFrames},
    {"wait", [](Driver& driver, Words& words) { driver.Wait(words.Required("a path")); }},
    {"wait-text", [](Driver& driver, Words& words) { driver.WaitText(words.Required("a text")); }},
    {"wait-scene", [](Driver& driver, Words& words) { driver.WaitScene(words.Required("a scene's name")); }},
    {"tap", [](Driver& driver, Words& words) { driver.Tap(words.Required("a path")); }},
    {"tap-text", [](Driver& driver, Words& words) { driver.TapText(words.Required("a text")); }},
    {"hold", Hold},
    {"drag", Drag},
    {"wheel", TurnWheel},
    {"type", [](Driver& driver, Words& words) { driver.Type(words.Required("a text")); }},
    {"back", Plain<&Driver::Back>},
    {"pause", Plain<&Driver::Pause>},
    {"resume", Plain<&Driver::Resume>},
    {"shot", [](Driver& driver, Words& words) { driver.Shot(words.Required("a file")); }},
};

Json Tree(const Driver& driver, Words& words) {
  // Done in double, so that 12.3456 prints as 12.35 without the long tail of a float.
  const auto tidy = [](float number) { return std::round(number * 100.0) / 100; };
  Json nodes = Json::array();
  for (const Driver::Node& node : driver.Tree(words.Rest())) {
    nodes.push_back({{"path", node.path},
                     {"x", tidy(node.topLeft.x)},
                     {"y", tidy(node.topLeft.y)},
                     {"width", tidy(node.size.x)},
                     {"height", tidy(node.size.y)}});
  }
  return nodes;
}

// The round brackets matter: with braces, Json can wrap the value in an array.
constexpr std::pair<std::string_view, Json (*)(const Driver&, Words&)> QUESTIONS[] = {
    {"scene", [](const Driver& driver, Words&) { return Json(driver.SceneName()); }},
    {"texts", [](const Driver& driver, Words&) { return Json(driver.Texts()); }},
    {"buttons", [](const Driver& driver, Words&) { return Json(driver.Buttons()); }},
    {"faults", [](const Driver&, Words&) { return Json(Faults::all()); }},
    {"tree", Tree},
};

Json Execute(Driver& driver, Words words) {
  const std::string_view command = words.Next();
  // A blank line is answered too, with ok and null, which keeps the answers in step with the
  // lines.
  if (command.empty()) return nullptr;
  for (const auto& [name, act] : ACTIONS) {
    if (name != command) continue;
    act(driver, words);
    return nullptr;
  }
  for (const auto& [name, ask] : QUESTIONS) {
    if (name != command) continue;
    Json answer = ask(driver, words);
    // Comes after the call because tree takes the rest as its path; for the others, whatever is
    // left over is an error.
    words.End();
    return answer;
  }
  throw DriverError(fmt::format("unknown command \"{}\"", command));
}

}  // namespace

bool PlayCommands(Driver& driver, std::istream& in, std::ostream& out) {
  bool all_ok = true;
  for (std::string line; std::getline(in, line);) {
    Json answer;
    try {
      Json value = Execute(driver, Words(line));
      answer = {{"ok", true}, {"value", std::move(value)}};
    } catch (const std::exception& error) {
      answer = {{"ok", false}, {"error", error.what()}};
      all_ok = false;
    }
    // Text that is not valid UTF-8 would make dump throw, so bad bytes are replaced. The flush
    // lets a caller wait for this answer before it sends the next command.
    out << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
  // Close stands first so that the game is closed even after a failed command; the other way
  // round, && would skip it.
  return driver.Close().empty() && all_ok;
}
