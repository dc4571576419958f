#pragma once

#include <fmt/format.h>

#include <map>
#include <stdexcept>

#include "data/data_services2.h"

// A whole master table in memory, by its one key column. The master database never changes while the game
// runs, so the rows keep their addresses for as long as the cache lives.
template <Row R, int R::*KEY>
class MasterCache final {
 public:
  MasterCache() {
    for (const R& row : MasterDB().Table<R>().ToList()) _rows.emplace(row.*KEY, row);
  }

  // A missing row is an error.
  const R& Get(int key) const {
    const auto found = _rows.find(key);
    if (found == _rows.end()) throw std::out_of_range(fmt::format("{} has no row {}", R::schema().name, key));
    return found->second;
  }

  const std::map<int, R>& rows() const { return _rows; }

  // In the order of their keys.
  std::vector<R> ToList() const {
    std::vector<R> list;
    for (const auto& [key, row] : _rows) list.push_back(row);
    return list;
  }

 private:
  std::map<int, R> _rows;
};
