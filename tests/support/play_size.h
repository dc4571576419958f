#pragma once

#include <cstdlib>
#include <string>

// How much a long play does. `./check` runs the small size; the variable asks for another, such as the full
// one that is run before a release.
inline int PlaySize(const char* variable, int small) {
  const char* asked = std::getenv(variable);
  return asked && *asked ? std::stoi(asked) : small;
}
