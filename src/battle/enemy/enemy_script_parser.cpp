/*
 * Splits a script into lines and cells, takes the base's life from the first line that starts with
 * a number, and turns the remaining rows into enemies. Errors carry the line number, so an author
 * can find the row.
 */
#include "battle/enemy/enemy_script_parser.h"

#include <fmt/format.h>

#include "app/base/number_text.h"
#include "app/base/split_text.h"

namespace {

using Cells = std::vector<std::string_view>;

constexpr std::size_t SHORTEST_ROW = 3, PLAIN_ROW = 9, MAGIC_ROW = 11;

EnemySpawnData ParseRow(const Cells& cells, int line) {
  // Nine cells make a plain row and eleven or more a magic one, whose cells past the eleventh are
  // ignored. Three to eight cells, or ten, are an error.
  if (cells.size() != PLAIN_ROW && cells.size() < MAGIC_ROW) {
    throw EnemyScriptError(
        line, fmt::format("an enemy has {} or {} cells, not {}", PLAIN_ROW, MAGIC_ROW, cells.size()));
  }
  const auto number = [&](std::size_t index) {
    if (const auto value = ParseNumber<float>(cells[index])) return *value;
    // Cells are counted from 1 in the message, so index 3, the attack, is reported as cell 4.
    throw EnemyScriptError(line, fmt::format("cell {} is not a number", index + 1));
  };
  const bool magic = cells.size() >= MAGIC_ROW;
  return {.time = number(0),
          .name = std::string(TrimSpace(cells[2])),
          .attack = number(3),
          .maxLife = number(4),
          .defense = number(5),
          .agility = number(6),
          .toughnes = number(7),
          .decreaseToughness = number(8),
          .magicDefense = magic ? number(9) : 0,
          .magicAttack = magic ? number(10) : 0,
          .line = line};
}

}  // namespace

EnemyScriptData EnemyScriptParser::Parse(std::string_view text) {
  EnemyScriptData script;
  std::optional<float> baseLife;
  int line = 0;
  for (const std::string_view content : SplitText(text, '\n')) {
    // Counted before anything is skipped, so blank lines and the header keep the numbers in step
    // with the file.
    ++line;
    const Cells cells = SplitText(content, ',');
    // Assigns as well as tests. Once a life is found, the left side stops further attempts, and
    // rows that start with a time reach ParseRow. Before that, a row starting with 2.5 would
    // itself be taken as the life.
    if (!baseLife && (baseLife = ParseNumber<float>(cells[0]))) {
      script.baseCampLifeLine = line;
      continue;
    }
    if (cells.size() >= SHORTEST_ROW && cells[0] != "time") script.enemyData.push_back(ParseRow(cells, line));
  }
  script.baseCampLife = baseLife.value_or(0);
  return script;
}
