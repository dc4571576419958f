#pragma once

#include <vector>

#include "engine/render/picture.h"

// Digits as pictures, from 0 up. It holds at least one.
struct NumberFont {
  std::vector<Sprite> numbers;

  // The picture of 0 for a number that has none.
  const Sprite& GetSprite(int num) const {
    return numbers.at(num >= 0 && num < std::ssize(numbers) ? num : 0);
  }
};
