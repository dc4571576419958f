#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/picture.h"
#include "engine/scene/template.h"

// Where the names in a template document lead. Each gives none for a name that it does not know, and is used
// only during the reading.
struct TemplateAssets {
  std::function<Sprite(const std::string& name)> picture;
  std::function<std::optional<std::string>(const std::string& name)> document;
};

// Turns a JSON document (see docs/content.md) into a template. Everything is checked and linked here, once,
// so making a copy cannot fail. Whatever is wrong with the text is an error that names the place.
Template ReadTemplate(std::string name, std::string_view json, const TemplateAssets& assets);
