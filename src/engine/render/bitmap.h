#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

// Laid out as the graphics driver wants it. The colour is already multiplied by the opacity, which is what
// keeps a filtered edge free of dark fringes.
struct Pixel {
  std::uint8_t b = 0, g = 0, r = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

// Pixels in memory, row by row from the top.
class Bitmap final {
 public:
  Bitmap() = default;
  explicit Bitmap(glm::ivec2 size, Pixel fill = {});
  // Throws when the file is damaged.
  static Bitmap FromPng(std::string_view png);

  glm::ivec2 size() const { return _size; }
  Pixel& at(int x, int y) { return _pixels[y * _size.x + x]; }
  const Pixel& at(int x, int y) const { return _pixels[y * _size.x + x]; }
  bool IsOpaque() const;

  // Half as wide and high, rounded up; each pixel is the mean of four.
  Bitmap Halved() const;
  // With the outermost pixels repeated once all round.
  Bitmap Padded() const;
  // With the colour no longer multiplied by the opacity, as files and the desktop want it.
  Bitmap Unpremultiplied() const;
  std::string ToPng() const;

  bool operator==(const Bitmap&) const = default;

 private:
  glm::ivec2 _size{0};
  std::vector<Pixel> _pixels;
};
