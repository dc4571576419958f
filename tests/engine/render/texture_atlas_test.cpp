#include "engine/render/texture_atlas.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

class TextureAtlasTest : public testing::Test {
 protected:
  SdlVideo _video{SdlVideo::Output::Offscreen};
  SdlOwned<SDL_Window> _window{SDL_CreateWindow("", 0, 0, 64, 64, SDL_WINDOW_HIDDEN)};
  SdlOwned<SDL_Renderer> _renderer{SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_SOFTWARE)};
  TextureAtlas _atlas{*_renderer};
};

// A page that others have left with a hole in it must not split a puppet between that hole and another page:
// each change of page between its parts would be a call of its own.
TEST_F(TextureAtlasTest, APuppetStaysOnOnePageWhenAnotherHasAHole) {
  ASSERT_NE(_renderer, nullptr) << SDL_GetError();
  const Bitmap tall({100, 118}, {9, 9, 9, 255}), short_one({100, 70}, {9, 9, 9, 255});
  std::vector<TextureAtlas::Slot> crowd;
  while (crowd.empty() || crowd.back().texture == crowd.front().texture) {
    crowd.push_back(_atlas.Add(tall, "crowd"));
  }
  for (int i = 0; i < 10; ++i) _atlas.Remove(crowd[i]);  // The first row of the full page.

  std::vector<SDL_Texture*> pages;
  for (const Bitmap* part : {&tall, &short_one, &tall, &short_one}) {
    pages.push_back(_atlas.Add(*part, "units/boar").texture);
  }
  EXPECT_EQ(std::ranges::count(pages, pages.front()), pages.size());
}

}  // namespace
