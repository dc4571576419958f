/*
 * Turns a region of premultiplied pixels into the bytes of a PNG file. EncodePng first finds out
 * whether the region needs alpha, then has the pixels converted to straight samples of three or
 * four bytes, and hands these to libpng, which appends its output to a string. Reads outside the
 * bitmap give a clear pixel, so a region may reach over the edge.
 */
#include "content/bitmap.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <stdexcept>

namespace content {
namespace {

constexpr uint32_t Alpha(uint32_t pixel) { return pixel >> 24; }

void AppendToString(png_structp png, png_bytep bytes, size_t size) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(bytes), size);
}

// libpng reports errors by a long jump, so nothing with a destructor may be declared in here.
bool WritePng(const uint8_t* samples, const PixelBox& size, bool with_alpha, const char* metadata,
              std::string& file) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // setjmp gives zero at first and something else when libpng jumps back after an error, so one
  // branch cleans up for both. `info` is tested first: it is also null when `png` is, and
  // png_jmpbuf needs a valid `png`.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &file, AppendToString, [](png_structp) {});
  png_set_IHDR(png, info, size.width, size.height, 8, with_alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_text text{};
  text.compression = PNG_TEXT_COMPRESSION_NONE;
  text.key = const_cast<char*>("veltra");
  text.text = const_cast<char*>(metadata);
  png_set_text(png, info, &text, 1);
  png_write_info(png, info);
  // The samples must lie without padding, three or four bytes a pixel to match `with_alpha`, as
  // ToStraightAlpha leaves them.
  for (int y = 0; y < size.height; ++y) png_write_row(png, samples + y * png_get_rowbytes(png, info));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

uint32_t Bitmap::At(int x, int y) const {
  return x >= 0 && x < _width && y >= 0 && y < _height ? _pixels[size_t(y) * _width + x] : 0;
}

// A single drawn pixel at (5, 7) gives {4, 6, 3, 3}. Ink on the left or top edge gives an origin
// of -1, which At reads as clear.
PixelBox Bitmap::InkBounds() const {
  int left = _width, top = _height, right = -1, bottom = -1;
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      if (Alpha(At(x, y)) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      // Rows are visited downwards, so the latest one with ink is the lowest.
      bottom = y;
    }
  }
  if (right < 0) return {};
  return {left - 1, top - 1, right - left + 3, bottom - top + 3};
}

bool Bitmap::IsOpaque(const PixelBox& region) const {
  for (int y = region.y; y < region.y + region.height; ++y) {
    for (int x = region.x; x < region.x + region.width; ++x) {
      if (Alpha(At(x, y)) != 255) return false;
    }
  }
  return true;
}

// A clear pixel borrows the colour of its most solid neighbour. Left black, it would darken the edges of
// light shapes when the picture is scaled.
uint32_t Bitmap::ColourSourceFor(int x, int y) const {
  if (const uint32_t own = At(x, y); Alpha(own) != 0) return own;
  uint32_t best = 0;
  for (int dy = -1; dy <= 1; ++dy) {
    // Alpha is the top byte, so the largest number is the most solid pixel; the colour bytes only
    // settle ties.
    for (int dx = -1; dx <= 1; ++dx) best = std::max(best, At(x + dx, y + dy));
  }
  return best;
}

std::vector<uint8_t> Bitmap::ToStraightAlpha(const PixelBox& region, bool with_alpha) const {
  std::vector<uint8_t> samples;
  samples.reserve(size_t(region.width) * region.height * 4);
  for (int y = region.y; y < region.y + region.height; ++y) {
    for (int x = region.x; x < region.x + region.width; ++x) {
      const uint32_t colour = ColourSourceFor(x, y);
      const uint32_t weight = std::max(1u, Alpha(colour));
      // Divides the alpha out again, rounding to the nearest: a red of 64 at alpha 128 gives
      // (16320 + 64) / 128 = 128. A weight of at least 1 avoids a division by zero where the
      // neighbours are clear too.
      for (int shift : {16, 8, 0}) samples.push_back(((colour >> shift & 255) * 255 + weight / 2) / weight);
      // The alpha is the pixel's own, so one with a borrowed colour stays clear.
      if (with_alpha) samples.push_back(Alpha(At(x, y)));
    }
  }
  return samples;
}

std::string Bitmap::EncodePng(const PixelBox& region, const std::string& metadata) const {
  const bool with_alpha = !IsOpaque(region);
  const std::vector<uint8_t> samples = ToStraightAlpha(region, with_alpha);
  std::string file;
  // An empty region ends in this error, because libpng rejects a width of zero.
  if (!WritePng(samples.data(), region, with_alpha, metadata.c_str(), file)) {
    throw std::runtime_error("the picture cannot be encoded");
  }
  return file;
}

}  // namespace content
