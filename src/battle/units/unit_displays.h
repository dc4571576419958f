#pragma once

#include "engine/scene/template.h"

// The stock looks of what hangs over units on the world canvas. None of it takes touches.
namespace unit_displays {

Template LifeBar(bool player_side);
Template LifeText();
Template DamageNumber();

}  // namespace unit_displays
