#pragma once

#include <string>

#include "engine/canvas/dropdown.h"
#include "engine/canvas/input_field.h"
#include "scenes/theme/spot.h"

namespace theme {

// A sunken line to type into, at least 48 high. The hint shows while it is empty.
InputField& TextField(SceneObject& parent, std::string name, std::string hint, const Spot& spot);
// A drop-down without options. Each row of its list is as large as the spot.
Dropdown& Choice(SceneObject& parent, std::string name, const Spot& spot);

}  // namespace theme
