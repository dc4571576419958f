/*
 * Turns a drawing, or one element of it, into a PNG and its place in drawing units. Render first
 * reads the files that the drawing mentions, directly or through one another, and throws if a
 * mention is broken. Their texts, the settings and the librsvg version are the inputs of the
 * cache; the callback draws the bitmap, trims it if asked, encodes it and packs it with its pixel
 * box. The product then goes through Unpack, which needs the density of the drawing to get from
 * pixels back to units.
 */
#include "content/svg_renderer.h"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/common.hpp>
#include <memory>

#include "content/content_error.h"
#include "content/png_file.h"
#include "engine/render/picture.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace content {
namespace {

constexpr double DEFAULT_DENSITY = 2;

template <typename T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { Release(pointer); })>;

// A mention of another file: "parts/trees.svg#oak", as a link or in a paint.
struct Reference {
  std::string file;
  std::string id;
  size_t offset;
};

std::vector<Reference> FindReferences(std::string_view text) {
  std::vector<Reference> references;
  for (std::string_view opening : {"href=", "url("}) {
    for (size_t at = text.find(opening); at != text.npos; at = text.find(opening, at + 1)) {
      const size_t start = std::min(text.find_first_not_of("\"' ", at + opening.size()), text.size());
      const std::string_view target = text.substr(start, text.find_first_of("\"') ", start) - start);
      // These point into the text itself or carry their own content, so there is no file to read.
      if (target.starts_with('#') || target.starts_with("data:")) continue;
      const size_t mark = std::min(target.find('#'), target.size());
      const std::string_view id = mark < target.size() ? target.substr(mark + 1) : "";
      references.push_back({std::string(target.substr(0, mark)), std::string(id), at});
    }
  }
  return references;
}

// The closing quote is part of the search, so id="oaks" does not pass for oak.
bool Defines(const std::string& text, const std::string& id) {
  return text.find("id=\"" + id + '"') != text.npos || text.find("id='" + id + '\'') != text.npos;
}

[[noreturn]] void Fail(const Svg& svg, GError* error) {
  const Owned<GError, g_error_free> owner(error);
  throw ContentError({svg.origin()}, error ? error->message : "cannot be drawn");
}

Owned<RsvgHandle, g_object_unref> Open(const Svg& svg, const fs::path& art_folder) {
  // librsvg follows references only within the folder of the file it believes it is reading.
  const Owned<GFile, g_object_unref> base(g_file_new_for_path((art_folder / "drawing.svg").c_str()));
  // The stream reads the drawing's own text without a copy, and the null means that it frees
  // nothing. The load is synchronous, so the text must last only until it returns.
  const Owned<GInputStream, g_object_unref> stream(
      g_memory_input_stream_new_from_data(svg.text().data(), std::ssize(svg.text()), nullptr));
  GError* error = nullptr;
  Owned<RsvgHandle, g_object_unref> handle(
      rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &error));
  if (!handle) Fail(svg, error);
  return handle;
}

Bitmap Draw(const Svg& svg, const std::string& element, double density, const fs::path& art_folder) {
  const int width = std::lround(svg.width() * density);
  const int height = std::lround(svg.height() * density);
  if (std::min(width, height) < 1 || std::max(width, height) > Picture::LONGEST_SIDE ||
      width * height > Picture::MOST_PIXELS) {
    throw ContentError({svg.origin()}, fmt::format("a picture cannot be {} by {} pixels", width, height));
  }

  Bitmap bitmap({width, height});
  // Cairo draws straight into the bitmap, so the pixels must lie row on row without gaps, four
  // bytes each. The colours come out multiplied by their alpha, as ARGB32 has them.
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create_for_data(&bitmap.at(0, 0).b, CAIRO_FORMAT_ARGB32, width, height, width * 4));
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  // The sides were rounded, so the scale is taken from them and not from the density: 10.3 units
  // at density 2 become 21 pixels, and a scale of about 2.04 fills them.
  cairo_scale(cairo.get(), width / svg.width(), height / svg.height());

  const RsvgRectangle viewport{0, 0, svg.width(), svg.height()};
  const std::string fragment = "#" + element;
  GError* error = nullptr;
  if (!rsvg_handle_render_layer(Open(svg, art_folder).get(), cairo.get(),
                                element.empty() ? nullptr : fragment.c_str(), &viewport, &error)) {
    Fail(svg, error);
  }
  // Cairo may hold drawing back; the pixels are complete only after this.
  cairo_surface_flush(surface.get());
  return bitmap;
}

struct PixelBox {
  glm::ivec2 corner, size;
};

// The box around all that is drawn, with a clear pixel around it for filtering where the drawing has room.
std::optional<PixelBox> InkBounds(const Bitmap& bitmap) {
  // Starts inside out, so a bitmap without ink leaves `last` at -1.
  glm::ivec2 first = bitmap.size(), last(-1);
  for (int y = 0; y < bitmap.size().y; ++y) {
    for (int x = 0; x < bitmap.size().x; ++x) {
      if (bitmap.at(x, y).a == 0) continue;
      first = glm::min(first, glm::ivec2(x, y));
      last = glm::max(last, glm::ivec2(x, y));
    }
  }
  if (last.x < 0) return std::nullopt;
  const glm::ivec2 corner = glm::max(first - 1, 0);
  // With ink from 5 to 9 across a wide bitmap, the corner is 4 and the size 11 - 4 = 7, which
  // covers pixels 4 to 10. Ink at an edge gets no margin there.
  return PixelBox{corner, glm::min(last + 2, bitmap.size()) - corner};
}

Bitmap Crop(const Bitmap& bitmap, const PixelBox& box) {
  Bitmap part(box.size);
  for (int y = 0; y < box.size.y; ++y) {
    std::copy_n(&bitmap.at(box.corner.x, box.corner.y + y), box.size.x, &part.at(0, y));
  }
  return part;
}

double DensityOf(const Svg& svg) {
  return svg.root().Attribute("data-density") ? svg.Numbers(svg.root(), "data-density", 1)[0]
                                              : DEFAULT_DENSITY;
}

std::string Metadata(const Svg& svg, double density) {
  std::string metadata = fmt::format("density={:g}", density);
  if (svg.root().Attribute("data-border")) {
    metadata += fmt::format(" border={:g}", fmt::join(svg.Numbers(svg.root(), "data-border", 4), " "));
  }
  return metadata;
}

// In the cache, a picture is its box followed by its PNG file.
std::string Pack(const PixelBox& box, const std::string& png) {
  return std::string(reinterpret_cast<const char*>(&box), sizeof box) + png;
}

Rendering Unpack(const std::string& product, double density) {
  Rendering picture{product.substr(sizeof(PixelBox))};
  PixelBox box;
  std::memcpy(&box, product.data(), sizeof box);
  picture.left = box.corner.x / density;
  picture.top = box.corner.y / density;
  picture.width = box.size.x / density;
  picture.height = box.size.y / density;
  return picture;
}

}  // namespace

// librsvg leaves out what it cannot find without a word, so a broken reference is caught here.
void SvgRenderer::CollectReferences(const std::string& text, const fs::path& origin, Texts& found) const {
  for (const Reference& reference : FindReferences(text)) {
    const auto broken = [&](const std::string& message) {
      const int line = 1 + std::count(text.begin(), text.begin() + reference.offset, '\n');
      return ContentError({origin, line}, message);
    };
    if (!found.contains(reference.file)) {
      const fs::path file = _art_folder / reference.file;
      if (!fs::is_regular_file(file)) throw broken("there is no art/" + reference.file);
      // The text is stored before the call goes deeper, so files that mention each other do not
      // recurse for ever. A map keeps its entries in place, so the reference stays valid while
      // more are added.
      CollectReferences(found[reference.file] = files::Read(file), file, found);
    }
    if (!reference.id.empty() && !Defines(found[reference.file], reference.id)) {
      throw broken(fmt::format("art/{} has no #{}", reference.file, reference.id));
    }
  }
}

Rendering SvgRenderer::Render(const Svg& svg, const RenderOptions& options) const {
  const double density = options.density ? *options.density : DensityOf(svg);
  const std::string settings = fmt::format("{} {} {}", options.element, density, options.trim);
  Texts referenced;
  CollectReferences(svg.text(), svg.origin(), referenced);
  std::vector<std::string_view> inputs{LIBRSVG_VERSION, settings, svg.text()};
  // The map is sorted by name, so the order of the inputs does not depend on the order of the
  // mentions.
  for (const auto& [name, text] : referenced) inputs.push_back(text);

  const auto render = [&] {
    const Bitmap bitmap = Draw(svg, options.element, density, _art_folder);
    const auto box = options.trim ? InkBounds(bitmap) : PixelBox{{0, 0}, bitmap.size()};
    if (!box) throw ContentError({svg.origin()}, "nothing is drawn in #" + options.element);
    return Pack(*box, EncodePng(Crop(bitmap, *box), Metadata(svg, density)));
  };
  // The inputs do not reflect the code above: a change to Pack's layout alone leaves them as they
  // were, and just the name can set new products apart from old ones.
  return Unpack(_cache.Get("picture-3", inputs, render), density);
}

}  // namespace content
