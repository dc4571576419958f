#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/content_error.h"

namespace content {

// One line of a table: its cells by column name, and the source line that it was read or computed from.
struct SourceRow {
  Place place;
  std::map<std::string, std::string> cells;

  // These throw a ContentError when the column is missing or the cell is not such a number.
  const std::string& Text(const std::string& column) const;
  long long Integer(const std::string& column) const;
  double Real(const std::string& column) const;
};

// Reads comma-separated text whose first line names the columns. Empty lines and lines that start with # are
// skipped. A cell in double quotes may hold commas, line breaks and doubled quotes.
std::vector<SourceRow> ParseCsv(std::string_view text, const std::filesystem::path& origin);
std::vector<SourceRow> ReadCsv(const std::filesystem::path& file);

}  // namespace content
