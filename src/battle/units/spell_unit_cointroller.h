#pragma once

#include "engine/scene/component.h"

// The unit of a spell card: it strikes every living enemy with magic, stays for its flourish, and leaves.
class SpellUnitCointroller final : public Component {
 public:
  float damage = 0;

  void Started() override;

 private:
  Routine Leave();
};
