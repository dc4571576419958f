/*
 * Copies bitmaps into SDL textures and hands out slots that say where they lie. Add chooses a
 * page, whose packer reserves the place that Upload then fills; Remove finds the page again by the
 * slot's texture. The pointers in _homes lead into _pages, which is a list so that they survive
 * when other pages come and go.
 */
#include "engine/render/texture_atlas.h"

#include <SDL.h>

namespace {

constexpr int PAGE_SIDE = 1024;
constexpr int LONGEST_SHARING_SIDE = 320;

}  // namespace

bool TextureAtlas::SharesPage(glm::ivec2 size) { return std::max(size.x, size.y) <= LONGEST_SHARING_SIDE; }

TextureAtlas::Slot TextureAtlas::Add(const Bitmap& bitmap, const std::string& group) {
  if (!SharesPage(bitmap.size())) {
    Page& own = AddPage(bitmap.size());
    // The page has exactly the bitmap's size, so its new packer has room for it, and without
    // neighbours it needs no padding.
    return Upload(own, *own.packer.Take(bitmap.size()), bitmap, 0);
  }
  // Filtering reads a pixel beyond the edge, and must not find the neighbour there.
  const Bitmap padded = bitmap.Padded();
  Page*& home = _homes[group];
  if (home != nullptr) {
    if (const auto corner = home->packer.Take(padded.size())) return Upload(*home, *corner, padded, 1);
  }
  // A group moves to the page with the most room, where the rest of it is likely to fit too.
  std::vector<Page*> roomiest;
  for (Page& page : _pages) roomiest.push_back(&page);
  // This counts only the height below the last row. A page with little of it may still have a
  // place in an older row, so the search goes on through all of them.
  std::ranges::stable_sort(roomiest, std::greater(), [](const Page* p) { return p->packer.roomBelow(); });
  for (Page* page : roomiest) {
    if (const auto corner = page->packer.Take(padded.size())) {
      home = page;
      return Upload(*page, *corner, padded, 1);
    }
  }
  home = &AddPage(glm::ivec2(PAGE_SIDE));
  return Upload(*home, *home->packer.Take(padded.size()), padded, 1);
}

void TextureAtlas::Remove(const Slot& slot) {
  const auto page = std::ranges::find(_pages, slot.texture, [](const Page& p) { return p.texture.get(); });
  page->packer.GiveBack(slot.corner);
  if (!page->packer.empty()) return;
  // The groups must forget the page before it is erased, or their next Add would follow a dangling
  // pointer.
  std::erase_if(_homes, [&](const auto& home) { return home.second == &*page; });
  _pages.erase(page);
}

std::size_t TextureAtlas::bytes() const {
  std::size_t total = 0;
  for (const Page& page : _pages) total += sizeof(Pixel) * page.size.x * page.size.y;
  return total;
}

TextureAtlas::Page& TextureAtlas::AddPage(glm::ivec2 size) {
  SdlOwned<SDL_Texture> texture(
      SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
  CheckSdl(texture != nullptr, "make a texture");
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return _pages.emplace_back(std::move(texture), size, ShelfPacker(size));
}

TextureAtlas::Slot TextureAtlas::Upload(const Page& page, glm::ivec2 corner, const Bitmap& bitmap,
                                        int padding) {
  const SDL_Rect place{corner.x, corner.y, bitmap.size().x, bitmap.size().y};
  CheckSdl(SDL_UpdateTexture(page.texture.get(), &place, &bitmap.at(0, 0), place.w * sizeof(Pixel)) == 0,
           "fill a texture");
  const Vec2 size(page.size);
  // The uv leaves out the padding: a bitmap of 30 by 20, padded to 32 by 22 at corner (64, 0) of a
  // shared page, gets (65, 1) / 1024 to (95, 21) / 1024.
  return {page.texture.get(),
          corner,
          {Vec2(corner + padding) / size, Vec2(corner + bitmap.size() - padding) / size}};
}
