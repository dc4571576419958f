#pragma once

#include <memory>
#include <string>
#include <variant>

#include "engine/core/geometry.h"
#include "engine/render/bitmap.h"

class Picture;

// How everyone holds a picture. None is `nullptr`.
using Sprite = std::shared_ptr<const Picture>;

// An image that never changes, and so may be shared by any holder on any thread. One made from a PNG file
// keeps the file's bytes and is decoded only when it is first drawn: a run that never draws never decodes.
//
// A text chunk with the keyword "veltra" may give the pixels to a unit and the nine-slice border in units,
// as in "density=2 border=12 12 12 12" (left, top, right, bottom). Without one a pixel is a unit.
class Picture final {
  struct Key {};

 public:
  static constexpr int LONGEST_SIDE = 8192;
  static constexpr int MOST_PIXELS = 4096 * 4096;

  // Throws when the bytes are no PNG file, or claim a size beyond the limits above.
  static Sprite FromPng(std::string name, std::string png);
  static Sprite FromBitmap(std::string name, Bitmap bitmap, float density = 1, Insets border = {});

  // Asks for the picture to be decoded in the background, so that its first draw does not hold up a frame.
  // Meant for loading screens. Main thread only; none is ignored.
  static void Warm(const Sprite& picture);

  Picture(Key, std::string name, std::variant<std::string, Bitmap> source);

  const std::string& name() const { return _name; }
  // In units.
  Vec2 size() const { return Vec2(_pixelSize) / _density; }
  const Insets& border() const { return _border; }
  float density() const { return _density; }
  glm::ivec2 pixelSize() const { return _pixelSize; }

  // Throws when the file turns out to be damaged.
  Bitmap Decode() const;

 private:
  void ReadPngHeader();
  void ReadDescription(std::string_view text);

  std::string _name;
  std::variant<std::string, Bitmap> _source;
  glm::ivec2 _pixelSize{0};
  float _density = 1;
  Insets _border;
};
