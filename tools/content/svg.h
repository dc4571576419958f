#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace content {

struct SvgElement {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::vector<SvgElement> children;
  int line = 0;

  std::optional<std::string> Attribute(const std::string& key) const;
};

// A drawing: its text, for the renderer, and its elements, for the steps that read our data- attributes.
class Svg final {
 public:
  static Svg Load(const std::filesystem::path& file);
  // For a drawing that a step has composed itself; errors are blamed on `origin`.
  Svg(std::string text, std::filesystem::path origin);

  const std::string& text() const { return _text; }
  const std::filesystem::path& origin() const { return _origin; }
  const SvgElement& root() const { return _root; }

  // In canvas units.
  double width() const { return Numbers(_root, "width", 1)[0]; }
  double height() const { return Numbers(_root, "height", 1)[0]; }

  // An attribute that must hold exactly `count` numbers with spaces between them.
  std::vector<double> Numbers(const SvgElement& element, const std::string& key, size_t count) const;

 private:
  std::string _text;
  std::filesystem::path _origin;
  SvgElement _root;
};

}  // namespace content
