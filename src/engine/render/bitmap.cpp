/*
 * Converts between PNG data, whose colour is independent of opacity, and bitmaps whose colour is
 * multiplied by it, and derives halved and bordered copies. Reading multiplies and writing divides
 * again. libpng's simplified interface does the coding, and its failures become exceptions.
 */
#include "engine/render/bitmap.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace {

// libpng frees its state by itself after a failure or a finished read, but not when we throw in between.
struct PngImage : png_image {
  PngImage() : png_image{.version = PNG_IMAGE_VERSION} {}
  ~PngImage() { png_image_free(this); }

  void Check(int succeeded) const {
    if (succeeded == 0) throw std::runtime_error(fmt::format("PNG: {}", message));
  }
};

Pixel Premultiplied(Pixel p) {
  // Adding 127 rounds to the nearest: 150 at opacity 129 gives (19350 + 127) / 255 = 76, not 75.
  const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * p.a + 127) / 255); };
  return {scale(p.b), scale(p.g), scale(p.r), p.a};
}

Pixel Straight(Pixel p) {
  // Opacity 0 would divide by zero, and full opacity changes nothing.
  if (p.a == 0 || p.a == 255) return p;
  const auto scale = [&](int channel) {
    // A colour above its opacity would not fit a byte: 200 at opacity 100 gives 510, cut to 255.
    return static_cast<std::uint8_t>(std::min(channel * 255 / p.a, 255));
  };
  return {scale(p.b), scale(p.g), scale(p.r), p.a};
}

Pixel Mean(Pixel p, Pixel q, Pixel r, Pixel s) {
  const auto mean = [&](std::uint8_t Pixel::*channel) {
    // Adding 2 rounds to the nearest: 1, 2, 2 and 2 give 9 / 4 = 2.
    return static_cast<std::uint8_t>((p.*channel + q.*channel + r.*channel + s.*channel + 2) / 4);
  };
  return {mean(&Pixel::b), mean(&Pixel::g), mean(&Pixel::r), mean(&Pixel::a)};
}

}  // namespace

Bitmap::Bitmap(glm::ivec2 size, Pixel fill) : _size(size), _pixels(std::size_t(size.x) * size.y, fill) {}

Bitmap Bitmap::FromPng(std::string_view png) {
  PngImage image;
  image.Check(png_image_begin_read_from_memory(&image, png.data(), png.size()));
  // Set between the two calls, so that libpng converts the file's own format to the byte order of
  // `Pixel`.
  image.format = PNG_FORMAT_BGRA;
  Bitmap bitmap(glm::ivec2(image.width, image.height));
  image.Check(png_image_finish_read(&image, nullptr, bitmap._pixels.data(), 0, nullptr));
  for (Pixel& pixel : bitmap._pixels) {
    if (pixel.a != 255) pixel = Premultiplied(pixel);
  }
  return bitmap;
}

bool Bitmap::IsOpaque() const {
  return std::ranges::all_of(_pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Bitmap Bitmap::Halved() const {
  Bitmap half((_size + 1) / 2);
  for (int y = 0; y < half._size.y; ++y) {
    // An odd last row or column is its own partner: a width of 5 gives 3, and the last pixel reads
    // column 4 twice.
    const int top = 2 * y, bottom = std::min(top + 1, _size.y - 1);
    for (int x = 0; x < half._size.x; ++x) {
      const int left = 2 * x, right = std::min(left + 1, _size.x - 1);
      half.at(x, y) = Mean(at(left, top), at(right, top), at(left, bottom), at(right, bottom));
    }
  }
  return half;
}

Bitmap Bitmap::Padded() const {
  Bitmap padded(_size + 2);
  for (int y = 0; y < padded._size.y; ++y) {
    // A height of 3 reads the rows 0, 0, 1, 2, 2.
    const Pixel* row = &at(0, std::clamp(y - 1, 0, _size.y - 1));
    padded.at(0, y) = row[0];
    std::copy_n(row, _size.x, &padded.at(1, y));
    padded.at(_size.x + 1, y) = row[_size.x - 1];
  }
  return padded;
}

Bitmap Bitmap::Unpremultiplied() const {
  Bitmap straight(_size);
  std::ranges::transform(_pixels, straight._pixels.begin(), Straight);
  return straight;
}

std::string Bitmap::ToPng() const {
  const Bitmap straight = Unpremultiplied();
  PngImage image;
  image.width = _size.x;
  image.height = _size.y;
  image.format = PNG_FORMAT_BGRA;
  image.flags = PNG_IMAGE_FLAG_FAST;
  // An upper bound, which the write replaces with the true length.
  png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string png(length, '\0');
  image.Check(png_image_write_to_memory(&image, png.data(), &length, 0, straight._pixels.data(), 0, nullptr));
  png.resize(length);
  return png;
}
