/*
 * Encodes a bitmap by writing it twice with libpng, once with row filters and once without, and
 * keeping the shorter file. Both passes append to strings owned by the caller, which a long jump
 * out of libpng leaves intact.
 */
#include "content/png_file.h"

#include <png.h>

#include <csetjmp>
#include <stdexcept>

namespace content {
namespace {

void AppendToString(png_structp png, png_bytep bytes, size_t size) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(bytes), size);
}

void WriteImage(png_structp png, png_infop info, const Bitmap& straight, const char* metadata) {
  const bool opaque = straight.IsOpaque();
  png_set_IHDR(png, info, straight.size().x, straight.size().y, 8,
               opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  const png_text text{.compression = PNG_TEXT_COMPRESSION_NONE,
                      .key = const_cast<char*>("veltra"),
                      .text = const_cast<char*>(metadata)};
  png_set_text(png, info, &text, 1);
  png_write_info(png, info);

  // Pixels lie in memory with blue first, while PNG wants red first.
  png_set_bgr(png);
  // An opaque picture still has four bytes to a pixel in memory, and this makes libpng skip the
  // fourth.
  if (opaque) png_set_filler(png, 0, PNG_FILLER_AFTER);
  for (int y = 0; y < straight.size().y; ++y) png_write_row(png, &straight.at(0, y).b);
  png_write_end(png, nullptr);
}

// libpng reports errors by a long jump, so nothing with a destructor may be declared from here down.
bool TryToWrite(const Bitmap& straight, const char* metadata, int filters, std::string& file) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // png_create_info_struct gives null for a null `png`, so one test covers both before png_jmpbuf
  // needs a valid `png`. A later libpng error comes back here as a nonzero setjmp.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &file, AppendToString, [](png_structp) {});
  png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
  WriteImage(png, info, straight, metadata);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::string EncodePng(const Bitmap& bitmap, const std::string& metadata) {
  // Gradients pack better with row filters and flat colours without, by up to a quarter either way.
  const Bitmap straight = bitmap.Unpremultiplied();
  std::string filtered, plain;
  if (!TryToWrite(straight, metadata.c_str(), PNG_ALL_FILTERS, filtered) ||
      !TryToWrite(straight, metadata.c_str(), PNG_FILTER_NONE, plain)) {
    throw std::runtime_error("the picture cannot be encoded");
  }
  // Of 900 bytes filtered and 1000 plain the first is returned; a tie goes to plain.
  return filtered.size() < plain.size() ? filtered : plain;
}

}  // namespace content
