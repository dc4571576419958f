#pragma once

#include <functional>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/color.h"
#include "engine/render/picture.h"
#include "engine/scene/template.h"

class JsonValue;

// Finds what a value of a template document names.
class TemplateLinks {
 public:
  virtual Sprite LinkPicture(const JsonValue& name) = 0;
  virtual Template LinkTemplate(const JsonValue& name_or_object) = 0;

 protected:
  ~TemplateLinks() = default;
};

// A value of a document that is being read, and its place there. Whatever is asked of it that it is not ends
// the reading with an error that names the place. `As<T>` works for every `T` with a `Decode` overload.
class JsonValue final {
 public:
  JsonValue(const nlohmann::json& node, std::string place, TemplateLinks& links)
      : _node(&node), _place(std::move(place)), _links(&links) {}

  bool isList() const;
  bool isText() const;

  bool Bool() const;
  // The default bounds are wide enough for any game number, and keep sums and products finite.
  double Number(double min = -1e9, double max = 1e9) const;
  std::string Text() const;
  std::vector<JsonValue> Items() const;
  std::vector<std::pair<std::string, JsonValue>> Members() const;

  template <class T>
  T As() const {
    T value{};
    Decode(*this, value);
    return value;
  }

  template <class T>
  T OneOf(std::initializer_list<std::pair<std::string_view, T>> names) const {
    const std::string text = Text();
    for (const auto& [name, value] : names) {
      if (name == text) return value;
    }
    FailUnknown();
  }

  // The result of looking this text up somewhere.
  template <class T>
  T Known(std::optional<T> found) const {
    if (!found) FailUnknown();
    return *found;
  }

  TemplateLinks& links() const { return *_links; }
  [[noreturn]] void Fail(std::string_view problem) const;
  [[noreturn]] void FailUnknown() const;

 private:
  const nlohmann::json* _node;
  std::string _place;
  TemplateLinks* _links;
};

// The members of an object, handed out one by one, so that a misspelt one is noticed.
class JsonObject final {
 public:
  // Calls `read`, and fails on any member that it has not taken.
  static void Read(const JsonValue& value, const std::function<void(JsonObject&)>& read);

  std::optional<JsonValue> Take(std::string_view key);
  JsonValue Need(std::string_view key);

  // Leaves `out` alone when the member is absent.
  template <class T>
  void Take(std::string_view key, T& out) {
    if (const auto value = Take(key)) out = value->As<T>();
  }

  const JsonValue& value() const { return _value; }

 private:
  explicit JsonObject(const JsonValue& value) : _value(value), _left(value.Members()) {}

  JsonValue _value;
  std::vector<std::pair<std::string, JsonValue>> _left;
};

void Decode(const JsonValue& json, bool& out);
void Decode(const JsonValue& json, int& out);
void Decode(const JsonValue& json, float& out);
void Decode(const JsonValue& json, std::string& out);
// A pair of numbers, or one for both.
void Decode(const JsonValue& json, Vec2& out);
void Decode(const JsonValue& json, Color& out);
void Decode(const JsonValue& json, Ease& out);
void Decode(const JsonValue& json, Sprite& out);
void Decode(const JsonValue& json, Template& out);

// A single value stands for a list of one.
template <class T>
void Decode(const JsonValue& json, std::vector<T>& out) {
  if (!json.isList()) return out.push_back(json.As<T>());
  for (const JsonValue& item : json.Items()) out.push_back(item.As<T>());
}
