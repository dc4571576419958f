#pragma once

#include <cstdint>
#include <future>
#include <unordered_map>
#include <vector>

#include "engine/render/picture.h"
#include "engine/render/texture_atlas.h"

// Keeps pictures in textures, from their first draw or their warming until they are gone or the room is
// needed. Each is kept at several sizes, because a filter that skips pixels makes thin lines crawl.
class TextureCache final {
 public:
  // Beyond this, the pictures that were drawn longest ago make way.
  static constexpr std::size_t BUDGET_BYTES = 96 << 20;

  struct Region {
    // None for a damaged picture, which has been reported.
    SDL_Texture* texture = nullptr;
    Rect uv;
    // Opaque and large: worth a call of its own that does not blend.
    bool backdrop = false;
  };

  explicit TextureCache(SDL_Renderer& renderer) : _atlas(renderer) {}

  // `shrink` is how many of the picture's pixels fall on one of the window's. Valid until `Tidy`.
  Region Find(const Sprite& picture, float shrink);
  // What was found before this counts as no longer on show.
  void BeginFrame() { ++_frame; }
  // Takes in what has been decoded in the background, starts on more, and frees what can go.
  void Tidy();

  std::size_t bytes() const { return _atlas.bytes(); }

 private:
  // A picture at full size, half that, and so on.
  struct Decoded {
    Sprite picture;
    std::vector<Bitmap> levels;
    bool opaque = false;
    std::exception_ptr error;
  };

  struct Entry {
    // Also keeps the picture's address from being used again while it is a key.
    std::weak_ptr<const Picture> picture;
    std::vector<TextureAtlas::Slot> levels;
    bool backdrop = false;
    std::uint64_t lastUsed = 0;
  };

  using Entries = std::unordered_map<const Picture*, Entry>;

  static Decoded Decode(Sprite picture);
  Entry& Load(const Sprite& picture);
  Entry& Store(const Decoded& decoded);
  Entries::iterator Evict(Entries::iterator entry);
  void EvictOverBudget();
  void StartWarming();
  void FinishWarming();

  TextureAtlas _atlas;
  Entries _entries;
  std::uint64_t _frame = 0;
  std::vector<Sprite> _warming;
  std::future<std::vector<Decoded>> _warmed;
};
