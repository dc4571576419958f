#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "content/product_cache.h"
#include "content/svg.h"

namespace content {

struct RenderOptions {
  // The id of the one element to draw, in its place. Empty for the whole drawing.
  std::string element;
  // Pixels to a unit. By default the root's data-density, or else 2.
  std::optional<double> density;
  // Cuts the picture down to what is drawn.
  bool trim = false;
};

struct Rendering {
  std::string png;
  // What the picture covers of its drawing, in the drawing's units from the top left.
  double left = 0, top = 0, width = 0, height = 0;
};

// Turns drawings into PNG files that carry their density and nine-slice border. References to other files are
// resolved from the art folder, wherever the drawing itself lies, and a picture is rendered again only when
// its drawing or one of those files has changed. Any thread may call it.
class SvgRenderer final {
 public:
  SvgRenderer(std::filesystem::path art_folder, const ProductCache& cache)
      : _art_folder(std::move(art_folder)), _cache(cache) {}

  Rendering Render(const Svg& svg, const RenderOptions& options = {}) const;

 private:
  using Texts = std::map<std::string, std::string>;

  void CollectReferences(const std::string& text, const std::filesystem::path& origin, Texts& found) const;

  std::filesystem::path _art_folder;
  const ProductCache& _cache;
};

}  // namespace content
