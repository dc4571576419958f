#pragma once

#include <fmt/core.h>

#include <initializer_list>
#include <span>
#include <string_view>

#include "content/build.h"

namespace content {

// The campaign as its designer writes it down: the sheets of campaign/, and the curves that their knobs set.
class Design final {
 public:
  explicit Design(const std::filesystem::path& content);

  // The rows of campaign/<name>.csv.
  const std::vector<SourceRow>& Sheet(const std::string& name) const;
  // The row of a sheet that has `value` in `column`. When there is none, that is a mistake at `user`.
  const SourceRow& Find(const std::string& sheet, const std::string& column, const std::string& value,
                        const Place& user) const;
  double Knob(const std::string& name) const;

  // How many times a number of level 1 has grown by this level.
  double Power(double level) const;
  double Wealth(double level) const;

 private:
  std::filesystem::path _folder;
  std::map<std::string, std::vector<SourceRow>> _sheets;
};

// A cell of a computed row.
struct Cell {
  Cell(std::string column, std::string text) : column(std::move(column)), text(std::move(text)) {}
  Cell(std::string column, double number) : Cell(std::move(column), fmt::format("{:.12g}", number)) {}
  Cell(std::string column, int number) : Cell(std::move(column), std::to_string(number)) {}

  std::string column;
  std::string text;
};

// Adds a row to a table. Mistakes in it are reported at the line that it was computed from.
SourceRow& AddRow(Build& build, const std::string& table, const SourceRow& origin,
                  std::initializer_list<Cell> cells);

// The position of `word` among `choices`. Any other word is a mistake at `place`.
int Choose(std::string_view word, std::span<const std::string_view> choices, const Place& place);

// The parts that are not empty.
std::vector<std::string> Split(std::string_view text, char separator);

// A whole amount as a shop would write it: 1234 becomes 1200.
double TwoDigits(double amount);

}  // namespace content
