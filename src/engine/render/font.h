#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "engine/render/picture.h"

// One weight of the game's typeface: how its characters measure, and pictures of them at any pixel size.
class Font final {
 public:
  // The baseline lies this far below the top of a full-width character of size 1.
  static constexpr float ASCENT = 0.88f;

  // For size 1, from the pen on the baseline, y up. A blank has an empty ink.
  struct Metrics {
    float advance = 0;
    Rect ink;
  };

  // A white picture, and where it lies from the pen in pixels. A blank has no picture.
  struct Raster {
    Sprite picture;
    Rect rect;
  };

  // The run's own. Throws, like the constructor, when the font is not installed.
  static Font& Get(bool bold);

  explicit Font(bool bold);
  ~Font();

  // A character that the font lacks is shown as its placeholder box.
  bool Has(char32_t character) const;
  const Metrics& MetricsOf(char32_t character);
  // The character at a size, grown all round by `spread`; both in pixels. Valid until the next call.
  const Raster& RasterOf(char32_t character, float size, float spread);

 private:
  struct Face;
  using RasterKey = std::tuple<char32_t, int, int>;

  std::unique_ptr<Face> _face;
  std::unordered_map<char32_t, Metrics> _metrics;
  std::map<RasterKey, Raster> _rasters;
  float _rasterPixels = 0;
};
