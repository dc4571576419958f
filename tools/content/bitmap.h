#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace content {

struct PixelBox {
  int x = 0, y = 0, width = 0, height = 0;
};

// Pixels as cairo draws them: premultiplied 0xAARRGGBB, top row first.
class Bitmap final {
 public:
  Bitmap(int width, int height) : _width(width), _height(height), _pixels(size_t(width) * height) {}

  PixelBox bounds() const { return {0, 0, _width, _height}; }
  unsigned char* data() { return reinterpret_cast<unsigned char*>(_pixels.data()); }

  // The box around all that is drawn, with a clear pixel around it for filtering. Empty when nothing is.
  PixelBox InkBounds() const;

  // That region as a PNG file with `metadata` in its "veltra" text chunk; without alpha when it is opaque.
  std::string EncodePng(const PixelBox& region, const std::string& metadata) const;

 private:
  // Clear outside the bitmap.
  uint32_t At(int x, int y) const;
  uint32_t ColourSourceFor(int x, int y) const;
  bool IsOpaque(const PixelBox& region) const;
  std::vector<uint8_t> ToStraightAlpha(const PixelBox& region, bool with_alpha) const;

  int _width;
  int _height;
  std::vector<uint32_t> _pixels;
};

}  // namespace content
