/*
 * Decodes PNG pictures, lays them out in rows and draws them with their captions onto one sheet.
 * DrawContactSheet makes a Cell for each entry, Arrange gives every cell its place and yields the
 * height that the sheet needs, and only then can the surface be created and drawn on. Cells point
 * at the caller's entries, which must outlive them.
 */
#include "content/sheets/contact_sheet.h"

#include <cairo.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace content {
namespace {

constexpr double GAP = 12;
constexpr double CAPTION_HEIGHT = 22;
constexpr double NARROWEST_CELL = 110;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

struct Cell {
  const SheetEntry* entry;
  Surface image;
  double left = 0;
  double bottom = 0;

  double width() const { return cairo_image_surface_get_width(image.get()) * entry->scale; }
  double height() const { return cairo_image_surface_get_height(image.get()) * entry->scale; }
};

Surface Decode(const SheetEntry& entry) {
  // The reader eats this view from the front, so each call goes on where the last one stopped.
  std::string_view rest = entry.png;
  const auto read = [](void* source, unsigned char* bytes, unsigned size) {
    auto& unread = *static_cast<std::string_view*>(source);
    if (unread.size() < size) return CAIRO_STATUS_READ_ERROR;
    unread.remove_prefix(unread.copy(reinterpret_cast<char*>(bytes), size));
    return CAIRO_STATUS_SUCCESS;
  };
  Surface image(cairo_image_surface_create_from_png_stream(read, &rest), cairo_surface_destroy);
  if (cairo_surface_status(image.get())) throw std::runtime_error(entry.caption + " is not a PNG file");
  return image;
}

std::string Encode(const Surface& sheet) {
  std::string png;
  const auto write = [](void* file, const unsigned char* bytes, unsigned size) {
    static_cast<std::string*>(file)->append(reinterpret_cast<const char*>(bytes), size);
    return CAIRO_STATUS_SUCCESS;
  };
  if (const cairo_status_t status = cairo_surface_write_to_png_stream(sheet.get(), write, &png)) {
    throw std::runtime_error(cairo_status_to_string(status));
  }
  return png;
}

// Fills row after row, and returns the height they take.
double Arrange(std::vector<Cell>& cells, int width) {
  double top = GAP;
  // With a width of 300 and pictures 100 wide, the first stands at 12 and the second at 12 + 110 +
  // 12 = 134, ending at 246 with its gap. The third would start at 256 and end at 368, so it opens
  // a new row.
  for (auto next = cells.begin(); next != cells.end();) {
    const auto first = next;
    double left = GAP, height = 0;
    // The first picture of a row is taken even if it is wider than the sheet; without that the
    // outer loop would never advance.
    for (; next != cells.end() && (next == first || left + next->width() + GAP <= width); ++next) {
      next->left = left;
      left += std::max(next->width(), NARROWEST_CELL) + GAP;
      height = std::max(height, next->height());
    }
    // The row's height is known only now. Sharing one bottom makes pictures of different heights
    // stand on a line.
    for (auto cell = first; cell != next; ++cell) cell->bottom = top + height;
    top += height + CAPTION_HEIGHT + GAP;
  }
  return top;
}

void Draw(cairo_t* cairo, const Cell& cell) {
  cairo_save(cairo);
  cairo_translate(cairo, cell.left, cell.bottom - cell.height());
  cairo_scale(cairo, cell.entry->scale, cell.entry->scale);
  cairo_set_source_surface(cairo, cell.image.get(), 0, 0);
  cairo_paint(cairo);
  // Undoes the move and the scale, so the caption is set in sheet pixels at full size.
  cairo_restore(cairo);

  cairo_move_to(cairo, cell.left, cell.bottom + CAPTION_HEIGHT - 5);
  cairo_show_text(cairo, cell.entry->caption.c_str());
}

}  // namespace

std::string DrawContactSheet(const std::vector<SheetEntry>& entries, int width) {
  std::vector<Cell> cells;
  for (const SheetEntry& entry : entries) cells.push_back({&entry, Decode(entry)});
  const int height = static_cast<int>(Arrange(cells, width));

  const Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(sheet.get()), cairo_destroy);
  // A middle grey, against which both outlines and white shapes show.
  cairo_set_source_rgb(cairo.get(), 0.47, 0.53, 0.6);
  cairo_paint(cairo.get());
  cairo_set_source_rgb(cairo.get(), 1, 1, 1);
  cairo_set_font_size(cairo.get(), 14);
  for (const Cell& cell : cells) Draw(cairo.get(), cell);
  return Encode(sheet);
}

}  // namespace content
