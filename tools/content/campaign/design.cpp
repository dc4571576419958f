/*
 * Loads every CSV sheet of the campaign folder once, under its file name without the extension,
 * and answers lookups in them. The growth curves are computed from the knobs sheet at each call.
 * The free functions help to turn sheet rows into table rows, and mistakes are thrown as a
 * ContentError that carries the place to correct.
 */
#include "content/campaign/design.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/base/split_text.h"
#include "content/disk.h"

namespace content {

Design::Design(const std::filesystem::path& content) : _folder(content / "campaign") {
  for (const auto& file : ListFiles(_folder, ".csv")) _sheets[file.stem()] = ReadCsv(file);
}

const std::vector<SourceRow>& Design::Sheet(const std::string& name) const {
  const auto sheet = _sheets.find(name);
  if (sheet == _sheets.end()) throw ContentError({_folder / (name + ".csv")}, "is missing");
  return sheet->second;
}

// Cells are compared as text and the first match wins, so "1" does not find "01".
const SourceRow& Design::Find(const std::string& sheet, const std::string& column, const std::string& value,
                              const Place& user) const {
  for (const SourceRow& row : Sheet(sheet)) {
    if (row.Text(column) == value) return row;
  }
  throw ContentError(user, fmt::format("{}.csv has no {} {}", sheet, column, value));
}

double Design::Knob(const std::string& name) const {
  return Find("knobs", "name", name, {_folder / "knobs.csv"}).Real("value");
}

// Level 1 gives 1; with a growth of 1.1, level 3 gives 1.21.
double Design::Power(double level) const { return std::pow(Knob("power_growth"), level - 1); }

double Design::Wealth(double level) const { return std::pow(Knob("gold_growth"), level - 1); }

// Adding may move the table's rows, so the returned reference holds only until the next row of
// that table, and `origin` must not be one of them.
SourceRow& AddRow(Build& build, const std::string& table, const SourceRow& origin,
                  std::initializer_list<Cell> cells) {
  SourceRow& row = build.tables[table].emplace_back();
  row.place = origin.place;
  for (const Cell& cell : cells) row.cells[cell.column] = cell.text;
  return row;
}

int Choose(std::string_view word, std::span<const std::string_view> choices, const Place& place) {
  const auto found = std::ranges::find(choices, word);
  if (found == choices.end()) {
    throw ContentError(place, fmt::format("\"{}\" is none of {}", word, fmt::join(choices, ", ")));
  }
  return static_cast<int>(found - choices.begin());
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (std::string_view part : SplitText(text, separator)) {
    if (!part.empty()) parts.emplace_back(part);
  }
  return parts;
}

// Amounts below 100 are rounded to a whole number. 996 has a unit of 10 and becomes 1000.
double TwoDigits(double amount) {
  double unit = 1;
  while (amount >= 100 * unit) unit *= 10;
  return std::round(amount / unit) * unit;
}

}  // namespace content
