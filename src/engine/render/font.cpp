/*
 * Measures characters and makes pictures of them with FreeType. Metrics come from the unscaled
 * outline and are kept as fractions of the em; rasters are kept per character, size and spread
 * until their total area passes a limit. RasterOf asks MetricsOf first, so a blank never reaches
 * the rasteriser.
 */
#include "engine/render/font.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <stdexcept>

#include "engine/core/run.h"

namespace {

// FreeType counts in 64ths of a pixel; we tell sizes apart down to a quarter.
constexpr int FREETYPE_PIXEL = 64;
constexpr int SIZE_STEP = 16;
// Past this the pictures are forgotten, and those still in use are made again.
constexpr float MOST_RASTER_PIXELS = 3e6f;

template <bool BOLD>
struct Weight {
  Font font{BOLD};
};

RunLocal<Weight<true>> bold_weight;
RunLocal<Weight<false>> regular_weight;

void Check(FT_Error error, std::string_view what) {
  if (error != 0) throw std::runtime_error(fmt::format("font: cannot {} (FreeType error {})", what, error));
}

// Rounds to the nearest quarter pixel: 12.3 pixels are 787.2 64ths or 49.2 steps, which gives 49 *
// 16 = 784, or 12.25 pixels.
int ToSteps(float pixels) { return std::lround(pixels * FREETYPE_PIXEL / SIZE_STEP) * SIZE_STEP; }

bool IsControl(char32_t c) { return c < U' ' || (c >= 0x7f && c < 0xa0) || c == 0x200b || c == 0xfeff; }

// FreeType replaces the glyph at each stage of its making, so this owns whichever is current.
struct OwnedGlyph {
  FT_Glyph glyph = nullptr;
  ~OwnedGlyph() { FT_Done_Glyph(glyph); }
};

// A clear pixel all round lets the edges fade when the glyph is drawn scaled or turned.
Font::Raster ToRaster(const FT_BitmapGlyphRec& glyph) {
  const glm::ivec2 size(glyph.bitmap.width, glyph.bitmap.rows);
  Bitmap bitmap(size + 2);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // Rows lie `pitch` bytes apart, which may be more than the width. Premultiplied white is the
      // coverage in all four channels.
      const std::uint8_t cover = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
      bitmap.at(x + 1, y + 1) = {cover, cover, cover, cover};
    }
  }
  // `top` is the height of the upper edge above the baseline, so the rows are taken off to reach
  // the lower one. With left 2, top 10 and 12 rows the corner is (1, -3), clear pixel included.
  const Vec2 corner(glyph.left - 1, glyph.top - size.y - 1);
  return {Picture::FromBitmap("glyph", std::move(bitmap)), {corner, corner + Vec2(size + 2)}};
}

}  // namespace

struct Font::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;

  ~Face() {
    // The stroker goes before the library it was made from, and ending the library frees the face
    // too. When Font's constructor throws halfway, this still runs, with the later handles null.
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
  }

  // Unhinted, so that a glyph has the shape that the layout measured at every size.
  Raster Rasterise(char32_t character, int size, int spread) const {
    OwnedGlyph owned;
    Check(FT_Set_Char_Size(face, 0, size, 0, 0), "set a size");
    Check(FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP), "load a glyph");
    Check(FT_Get_Glyph(face->glyph, &owned.glyph), "copy a glyph");
    if (spread > 0) {
      FT_Stroker_Set(stroker, spread, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
      // The outer border alone, once filled, is the glyph grown by the radius. The old glyph is
      // freed and `owned` takes the new one.
      Check(FT_Glyph_StrokeBorder(&owned.glyph, stroker, /*inside=*/0, /*destroy=*/1), "outline a glyph");
    }
    Check(FT_Glyph_To_Bitmap(&owned.glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1), "draw a glyph");
    return ToRaster(*reinterpret_cast<FT_BitmapGlyph>(owned.glyph));
  }
};

Font& Font::Get(bool bold) { return bold ? bold_weight->font : regular_weight->font; }

Font::Font(bool bold) : _face(std::make_unique<Face>()) {
  const std::string path = fmt::format("{}/BIZUDPGothic-{}.ttf", VELTRA_FONT_DIR, bold ? "Bold" : "Regular");
  Check(FT_Init_FreeType(&_face->library), "start");
  Check(FT_New_Face(_face->library, path.c_str(), 0, &_face->face), "open " + path);
  Check(FT_Stroker_New(_face->library, &_face->stroker), "start the stroker");
}

Font::~Font() = default;

bool Font::Has(char32_t character) const { return FT_Get_Char_Index(_face->face, character) != 0; }

const Font::Metrics& Font::MetricsOf(char32_t character) {
  const auto [entry, is_new] = _metrics.try_emplace(character);
  // A control character keeps the zero advance and empty ink it was inserted with.
  if (is_new && !IsControl(character)) {
    Check(FT_Load_Char(_face->face, character, FT_LOAD_NO_SCALE), "measure a glyph");
    const FT_Glyph_Metrics& glyph = _face->face->glyph->metrics;
    const float em = _face->face->units_per_EM;
    const Vec2 corner(glyph.horiBearingX, glyph.horiBearingY - glyph.height);
    entry->second = {glyph.horiAdvance / em, {corner / em, (corner + Vec2(glyph.width, glyph.height)) / em}};
  }
  return entry->second;
}

const Font::Raster& Font::RasterOf(char32_t character, float size, float spread) {
  // A size below one pixel is raised to one. Equal steps share a raster, so 12.3 and 12.25 find
  // the same entry.
  const int size_steps = std::max(ToSteps(size), FREETYPE_PIXEL), spread_steps = ToSteps(spread);
  const RasterKey key(character, size_steps, spread_steps);
  if (const auto known = _rasters.find(key); known != _rasters.end()) return known->second;

  // Checked before the new raster is added, so the total may pass the limit by one picture.
  // Clearing ends the references returned so far, but a Sprite copied from one keeps its picture
  // alive.
  if (_rasterPixels > MOST_RASTER_PIXELS) {
    _rasters.clear();
    _rasterPixels = 0;
  }
  Raster raster;
  if (!MetricsOf(character).ink.empty()) raster = _face->Rasterise(character, size_steps, spread_steps);
  _rasterPixels += raster.rect.width() * raster.rect.height();
  return _rasters[key] = std::move(raster);
}
