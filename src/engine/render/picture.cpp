/*
 * Makes pictures from PNG bytes or from finished bitmaps, and decodes them on demand. FromPng
 * reads the header and walks the chunks for a description, so that size, density and border are
 * known without decoding. Both ways check the size before a picture is handed out.
 */
#include "engine/render/picture.h"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>

#include "engine/render/warm_queue.h"

namespace {

using namespace std::string_view_literals;

// The signature, and the length and type of the header chunk that must follow it.
constexpr std::string_view PNG_START = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
// The trailing zero, which the sv literal keeps, ends the keyword in the chunk, so a longer
// keyword that starts alike does not match.
constexpr std::string_view KEYWORD = "veltra\0"sv;
constexpr std::size_t SIGNATURE_LENGTH = 8;
// A chunk is its length, its type, its data and a checksum.
constexpr std::size_t CHUNK_FRAME = 12;

// Needs four bytes, highest first: 00 00 01 02 is 258.
std::uint32_t BigEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (const unsigned char byte : bytes.substr(0, 4)) value = value << 8 | byte;
  return value;
}

[[noreturn]] void Reject(std::string_view name, std::string_view reason) {
  throw std::runtime_error(fmt::format("picture \"{}\": {}", name, reason));
}

// 64 bits hold any width a header can claim without turning negative. Both limits count: 8192 x
// 2048 just passes, 8192 x 4096 has too many pixels.
void CheckSize(std::string_view name, std::int64_t width, std::int64_t height) {
  if (std::min(width, height) < 1 || std::max(width, height) > Picture::LONGEST_SIDE ||
      width * height > Picture::MOST_PIXELS) {
    Reject(name, fmt::format("unusable size {} x {}", width, height));
  }
}

}  // namespace

Picture::Picture(Key, std::string name, std::variant<std::string, Bitmap> source)
    : _name(std::move(name)), _source(std::move(source)) {}

Sprite Picture::FromPng(std::string name, std::string png) {
  auto picture = std::make_shared<Picture>(Key{}, std::move(name), std::move(png));
  picture->ReadPngHeader();
  return picture;
}

Sprite Picture::FromBitmap(std::string name, Bitmap bitmap, float density, Insets border) {
  // Read now, because the bitmap is moved away below.
  const glm::ivec2 size = bitmap.size();
  CheckSize(name, size.x, size.y);
  auto picture = std::make_shared<Picture>(Key{}, std::move(name), std::move(bitmap));
  picture->_pixelSize = size;
  picture->_density = density;
  picture->_border = border;
  return picture;
}

void Picture::Warm(const Sprite& picture) {
  if (picture) WarmQueue::current().Add(picture);
}

Bitmap Picture::Decode() const {
  if (const auto* bitmap = std::get_if<Bitmap>(&_source)) return *bitmap;
  return Bitmap::FromPng(std::get<std::string>(_source));
}

void Picture::ReadPngHeader() {
  std::string_view rest = std::get<std::string>(_source);
  if (!rest.starts_with(PNG_START) || rest.size() < PNG_START.size() + 8) Reject(_name, "not a PNG file");
  const std::uint32_t width = BigEndian(rest.substr(PNG_START.size()));
  const std::uint32_t height = BigEndian(rest.substr(PNG_START.size() + 4));
  CheckSize(_name, width, height);
  _pixelSize = glm::ivec2(width, height);

  rest.remove_prefix(SIGNATURE_LENGTH);
  // The first test keeps the subtraction from wrapping below zero; the second makes sure that the
  // whole chunk is there.
  while (rest.size() >= CHUNK_FRAME && BigEndian(rest) <= rest.size() - CHUNK_FRAME) {
    const std::string_view type = rest.substr(4, 4), data = rest.substr(8, BigEndian(rest));
    if (type == "IEND") return;
    if (type == "tEXt" && data.starts_with(KEYWORD)) ReadDescription(data.substr(KEYWORD.size()));
    // A header chunk with 13 bytes of data moves on by 25.
    rest.remove_prefix(data.size() + CHUNK_FRAME);
  }
  Reject(_name, "the file is cut short");
}

void Picture::ReadDescription(std::string_view text) {
  std::istringstream in{std::string(text)};
  bool readable = true;
  // Each round reads a key up to '=' and then its numbers, and the end of the text stops the loop.
  // An unknown key, or a stray word at the end, makes the description unreadable.
  for (std::string key; readable && std::getline(in >> std::ws, key, '=');) {
    if (key == "density") {
      // size() divides by the density, so it must stay clear of zero.
      readable = in >> _density && _density >= 0.01f;
    } else {
      readable = key == "border" && in >> _border.left >> _border.top >> _border.right >> _border.bottom &&
                 std::min({_border.left, _border.top, _border.right, _border.bottom}) >= 0;
    }
  }
  if (!readable) Reject(_name, fmt::format("unreadable description \"{}\"", text));
}
