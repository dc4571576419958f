/*
 * Stores values by string key, with a lookup that throws when the key is absent.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

// Resources by key. The first value stored under a key stays.
template <class T>
class ResourceCache final {
 public:
  void AddCache(const std::string& key, T val) { _values.try_emplace(key, std::move(val)); }

  // The reference stays valid while more keys are added, but not past ClearCache.
  const T& Get(const std::string& key) const {
    const auto found = _values.find(key);
    if (found == _values.end()) throw std::out_of_range("nothing is cached as " + key);
    return found->second;
  }

  void ClearCache() { _values.clear(); }
  bool ContainsKey(const std::string& key) const { return _values.contains(key); }

 private:
  std::unordered_map<std::string, T> _values;
};
