#pragma once

#include "engine/scene/component.h"

// What lies below its object shows, and can be touched, only inside that object's rectangle.
class ClipRect final : public Component {};
