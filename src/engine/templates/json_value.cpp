/*
 * Gives checked access to a parsed document. A `JsonValue` pairs a node with its place, and
 * `Items` and `Members` extend that place for the values below, so an error can say where it
 * arose. `JsonObject` hands out members, and its `Read` reports what was left over. Nodes are
 * pointed to, not copied, so the parsed document must outlive the values.
 */
#include "engine/templates/json_value.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {

// Bounds what one list can cost, also where the work on it is quadratic.
constexpr std::size_t MOST_ENTRIES = 512;

}  // namespace

bool JsonValue::isList() const { return _node->is_array(); }

bool JsonValue::isText() const { return _node->is_string(); }

bool JsonValue::Bool() const {
  if (!_node->is_boolean()) Fail("expected true or false");
  return _node->get<bool>();
}

double JsonValue::Number(double min, double max) const {
  if (!_node->is_number()) Fail("expected a number");
  const auto number = _node->get<double>();
  if (number < min || number > max) Fail(fmt::format("expected a number from {} to {}", min, max));
  return number;
}

std::string JsonValue::Text() const {
  if (!isText()) Fail("expected a text");
  return _node->get<std::string>();
}

std::vector<JsonValue> JsonValue::Items() const {
  if (!isList()) Fail("expected a list");
  if (_node->size() > MOST_ENTRIES) Fail("too many entries");
  std::vector<JsonValue> items;
  for (const nlohmann::json& item : *_node) {
    // The size before the insertion is the item's index, so the first child of "hero" gets the
    // place "hero.children[0]".
    items.emplace_back(item, fmt::format("{}[{}]", _place, items.size()), *_links);
  }
  return items;
}

std::vector<std::pair<std::string, JsonValue>> JsonValue::Members() const {
  if (!_node->is_object()) Fail("expected an object");
  if (_node->size() > MOST_ENTRIES) Fail("too many entries");
  std::vector<std::pair<std::string, JsonValue>> members;
  for (const auto& member : _node->items()) {
    // Every value below repeats the place, so a huge key must not get into it whole.
    members.emplace_back(member.key(),
                         JsonValue(member.value(), _place + '.' + member.key().substr(0, 64), *_links));
  }
  return members;
}

void JsonValue::Fail(std::string_view problem) const {
  throw std::runtime_error(fmt::format("{}: {}", _place, problem));
}

void JsonValue::FailUnknown() const { Fail(fmt::format("unknown name \"{}\"", Text())); }

void JsonObject::Read(const JsonValue& value, const std::function<void(JsonObject&)>& read) {
  JsonObject object(value);
  read(object);
  // Members that were taken are gone from `_left`, so whatever remains was never asked for. The
  // first of them is named.
  if (!object._left.empty()) object._left.front().second.Fail("unknown field");
}

std::optional<JsonValue> JsonObject::Take(std::string_view key) {
  const auto found = std::ranges::find_if(_left, [&](const auto& member) { return member.first == key; });
  if (found == _left.end()) return std::nullopt;
  // Removed as it is taken, so a second `Take` of the same key finds nothing.
  JsonValue value = std::move(found->second);
  _left.erase(found);
  return value;
}

JsonValue JsonObject::Need(std::string_view key) {
  std::optional<JsonValue> value = Take(key);
  // The missing member has no place of its own, so the error names that of the object.
  if (!value) _value.Fail(fmt::format("\"{}\" is missing", key));
  return std::move(*value);
}

void Decode(const JsonValue& json, bool& out) { out = json.Bool(); }

void Decode(const JsonValue& json, int& out) {
  const double number = json.Number();
  // 2.0 passes and 2.5 does not. The default bounds of `Number`, a thousand million either way,
  // fit into a 32-bit int, so the cast below stays in range.
  if (number != std::trunc(number)) json.Fail("expected a whole number");
  out = static_cast<int>(number);
}

void Decode(const JsonValue& json, float& out) { out = static_cast<float>(json.Number()); }

void Decode(const JsonValue& json, std::string& out) { out = json.Text(); }

void Decode(const JsonValue& json, Vec2& out) {
  const auto numbers = json.As<std::vector<float>>();
  // A single 3 arrives as a list of one and gives (3, 3), but a written list has to have two
  // entries. The check also keeps an empty list from reaching `front`.
  if (json.isList() && numbers.size() != 2) json.Fail("expected two numbers");
  out = {numbers.front(), numbers.back()};
}

void Decode(const JsonValue& json, Color& out) { out = json.Known(Color::Parse(json.Text())); }

void Decode(const JsonValue& json, Ease& out) { out = json.Known(ParseEase(json.Text())); }

void Decode(const JsonValue& json, Sprite& out) { out = json.links().LinkPicture(json); }

void Decode(const JsonValue& json, Template& out) { out = json.links().LinkTemplate(json); }
