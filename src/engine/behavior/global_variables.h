#pragma once

#include <any>
#include <map>
#include <string>
#include <utility>

#include "engine/core/run.h"

// Values by name, through which the nodes of behaviour trees talk to one another and to the game.
class GlobalVariables final {
 public:
  static void Set(const std::string& name, std::any value) { (*_values)[name] = std::move(value); }

  // A default value when the variable is not set, or holds something else.
  template <class T>
  static T Get(const std::string& name) {
    const T* value = std::any_cast<T>(&(*_values)[name]);
    return value != nullptr ? *value : T();
  }

 private:
  static inline const RunLocal<std::map<std::string, std::any>> _values;
};
