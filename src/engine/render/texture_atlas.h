#pragma once

#include <list>
#include <string>
#include <unordered_map>

#include "engine/core/geometry.h"
#include "engine/render/bitmap.h"
#include "engine/render/sdl_handles.h"
#include "engine/render/shelf_packer.h"

// The renderer's textures. Small bitmaps share pages, so that many are drawn in one call; a large one gets a
// page of its own. A page goes when its last bitmap does.
//
// Every change of page between two shapes costs the graphics driver a call of its own. So bitmaps of one
// group, which are mostly drawn one after another (the parts of a puppet, the glyphs of the text), go on the
// page of the group's last one while it has room.
class TextureAtlas final {
 public:
  struct Slot {
    SDL_Texture* texture;
    // The packer's corner, which for a padded bitmap is not that of `uv`.
    glm::ivec2 corner;
    // In texture coordinates, which count from the top left.
    Rect uv;
  };

  explicit TextureAtlas(SDL_Renderer& renderer) : _renderer(renderer) {}

  static bool SharesPage(glm::ivec2 size);
  Slot Add(const Bitmap& bitmap, const std::string& group = {});
  void Remove(const Slot& slot);
  std::size_t bytes() const;

 private:
  struct Page {
    SdlOwned<SDL_Texture> texture;
    glm::ivec2 size;
    ShelfPacker packer;
  };

  Page& AddPage(glm::ivec2 size);
  static Slot Upload(const Page& page, glm::ivec2 corner, const Bitmap& bitmap, int padding);

  SDL_Renderer& _renderer;
  std::list<Page> _pages;
  std::unordered_map<std::string, Page*> _homes;
};
