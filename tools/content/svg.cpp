/*
 * Parses SVG text with libxml into a plain tree of elements that own their names, attributes and
 * source lines, so that callers need no libxml. The text is kept beside the tree for the renderer.
 * Text that does not parse and attributes that do not hold the numbers asked for both become a
 * ContentError with the file and line.
 */
#include "content/svg.h"

#include <fmt/core.h>
#include <libxml/parser.h>

#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>

#include "content/content_error.h"
#include "platform/files.h"

namespace content {
namespace {

std::string ToString(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

SvgElement ToElement(xmlNode& node) {
  SvgElement element{ToString(node.name), {}, {}, static_cast<int>(xmlGetLineNo(&node))};
  for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next) {
    element.attributes[ToString(attribute->name)] =
        attribute->children ? ToString(attribute->children->content) : "";
  }
  // Only elements are taken over; text and comments between them are dropped.
  for (xmlNode* child = xmlFirstElementChild(&node); child; child = xmlNextElementSibling(child)) {
    element.children.push_back(ToElement(*child));
  }
  return element;
}

SvgElement Parse(const std::string& text, const std::filesystem::path& origin) {
  static std::once_flag ready;  // The parser cannot set itself up from two threads at once.
  std::call_once(ready, xmlInitParser);

  constexpr int FLAGS = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
      xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, FLAGS), xmlFreeDoc);
  if (document) return ToElement(*xmlDocGetRootElement(document.get()));

  const xmlError* error = xmlGetLastError();
  if (!error) throw ContentError({origin}, "is empty");
  const std::string message = error->message;
  throw ContentError({origin, error->line}, message.substr(0, message.find('\n')));
}

}  // namespace

std::optional<std::string> SvgElement::Attribute(const std::string& key) const {
  const auto found = attributes.find(key);
  if (found == attributes.end()) return std::nullopt;
  return found->second;
}

Svg Svg::Load(const std::filesystem::path& file) { return Svg(files::Read(file), file); }

// The members are built in the order of their declaration, so Parse reads the stored text and
// origin, not the moved-from parameters.
Svg::Svg(std::string text, std::filesystem::path origin)
    : _text(std::move(text)), _origin(std::move(origin)), _root(Parse(_text, _origin)) {}

std::vector<double> Svg::Numbers(const SvgElement& element, const std::string& key, size_t count) const {
  std::istringstream stream(element.Attribute(key).value_or(""));
  const std::vector<double> numbers(std::istream_iterator<double>(stream), {});
  // Reading stops at the first thing that is no number: "10 20" reaches the end with two, while
  // "10px" stops at the p and is refused. A missing attribute counts as no numbers.
  if (!stream.eof() || numbers.size() != count) {
    throw ContentError({_origin, element.line}, fmt::format("{} must hold {} number(s)", key, count));
  }
  return numbers;
}

}  // namespace content
