#pragma once

#include <concepts>
#include <optional>
#include <string>

#include "engine/render/picture.h"
#include "engine/scene/template.h"

// The bytes of a text or of any other file.
using TextAsset = std::optional<std::string>;

// What bundles and the package hold. A default value of each kind is none, and tests as false.
template <class T>
concept Asset = std::same_as<T, Sprite> || std::same_as<T, Template> || std::same_as<T, TextAsset>;
