/*
 * Turns CSV text into rows keyed by the header's names. ParseCsv drives a CsvScanner, which eats
 * the text from the front and keeps its line number in step, by turns seeking a record and taking
 * it. The number accessors of SourceRow convert a cell when asked, so a bad number is reported
 * then and not while parsing.
 */
#include "content/csv.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "app/base/number_text.h"
#include "content/disk.h"

namespace content {
namespace {

// Cuts a text into records and cells, counting lines as it goes.
class CsvScanner final {
 public:
  CsvScanner(std::string_view text, const std::filesystem::path& origin) : _rest(text), _place{origin, 1} {}

  const Place& place() const { return _place; }

  // Moves past empty lines and comments; false at the end of the text.
  bool SeekRecord() {
    // After a comment its line break is still there, so the loop condition takes it and counts the
    // line. A # has this meaning only at the very start of a line.
    do {
      if (_rest.starts_with('#')) TakeUntil("\n");
    } while (TakeLineBreak());
    return !_rest.empty();
  }

  std::vector<std::string> TakeRecord() {
    std::vector<std::string> cells;
    do {
      cells.push_back(Take("\"") ? TakeQuoted() : std::string(TakeUntil(",\r\n")));
    } while (Take(","));
    // What can be left here is text after a closing quote, as in "a"b, or a lone carriage return.
    if (!_rest.empty() && !TakeLineBreak()) throw ContentError(_place, "a comma must follow the cell");
    return cells;
  }

 private:
  bool Take(std::string_view prefix) {
    if (!_rest.starts_with(prefix)) return false;
    _rest.remove_prefix(prefix.size());
    return true;
  }

  bool TakeLineBreak() {
    if (!Take("\n") && !Take("\r\n")) return false;
    ++_place.line;
    return true;
  }

  std::string_view TakeUntil(std::string_view stops) {
    const std::string_view taken = _rest.substr(0, _rest.find_first_of(stops));
    _rest.remove_prefix(taken.size());
    return taken;
  }

  std::string TakeQuoted() {
    // A doubled quote puts one quote into the cell and the search goes on: from a""b" it gathers
    // a, then "b, and stops at the last quote.
    std::string cell(TakeUntil("\""));
    while (Take("\"\"")) cell.append("\"").append(TakeUntil("\""));
    if (!Take("\"")) throw ContentError(_place, "a quote is never closed");
    // Counted once the cell is closed, so an unclosed quote is reported at the line where the cell
    // began.
    _place.line += std::ranges::count(cell, '\n');
    return cell;
  }

  std::string_view _rest;
  Place _place;
};

template <typename Number>
Number ParseCell(const SourceRow& row, const std::string& column, std::string_view expected) {
  const std::string& text = row.Text(column);
  if (const std::optional<Number> number = ParseNumber<Number>(text)) return *number;
  throw ContentError(row.place, fmt::format("{} must be {}, not \"{}\"", column, expected, text));
}

}  // namespace

const std::string& SourceRow::Text(const std::string& column) const {
  const auto cell = cells.find(column);
  if (cell == cells.end()) throw ContentError(place, "the column " + column + " is missing");
  return cell->second;
}

long long SourceRow::Integer(const std::string& column) const {
  return ParseCell<long long>(*this, column, "a whole number");
}

double SourceRow::Real(const std::string& column) const {
  return ParseCell<double>(*this, column, "a number");
}

std::vector<SourceRow> ParseCsv(std::string_view text, const std::filesystem::path& origin) {
  CsvScanner scanner(text, origin);
  if (!scanner.SeekRecord()) return {};
  // Copied before TakeRecord moves the scanner's line on.
  const Place header = scanner.place();
  const std::vector<std::string> columns = scanner.TakeRecord();
  if (std::set(columns.begin(), columns.end()).size() != columns.size()) {
    throw ContentError(header, "a column is named twice");
  }

  std::vector<SourceRow> rows;
  while (scanner.SeekRecord()) {
    SourceRow& row = rows.emplace_back(SourceRow{scanner.place(), {}});
    std::vector<std::string> cells = scanner.TakeRecord();
    if (cells.size() != columns.size()) {
      throw ContentError(row.place, fmt::format("{} cells for {} columns", cells.size(), columns.size()));
    }
    // Column names are unique by now, so emplace drops no cell.
    for (size_t i = 0; i < cells.size(); ++i) row.cells.emplace(columns[i], std::move(cells[i]));
  }
  return rows;
}

std::vector<SourceRow> ReadCsv(const std::filesystem::path& file) { return ParseCsv(ReadText(file), file); }

}  // namespace content
