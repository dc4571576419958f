#pragma once

#include <deque>
#include <memory>

#include "engine/render/picture.h"

// The pictures that the game expects to draw soon. A renderer works through them; with none they just wait,
// and the queue keeps no picture alive.
class WarmQueue final {
 public:
  static WarmQueue& current();

  void Add(const Sprite& picture);
  // The oldest that still exists, or none.
  Sprite Take();

 private:
  std::deque<std::weak_ptr<const Picture>> _waiting;
};
