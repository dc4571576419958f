/*
 * Finds the texture region for a picture, decoding it on the spot if it is not there yet. Tidy
 * keeps at most one batch decoding in the background; its results enter _entries and the atlas
 * through Store, like those decoded on demand. The frame number stamped on each entry decides what
 * is evicted when the textures outgrow the budget.
 */
#include "engine/render/texture_cache.h"

#include <chrono>

#include "engine/core/faults.h"
#include "engine/render/warm_queue.h"

namespace {

constexpr std::size_t MOST_LEVELS = 4;
constexpr int SHORTEST_HALVED_SIDE = 24;
// A level serves until it is shrunk this much; the next is then slightly enlarged.
constexpr float MOST_SHRINK = 1.7f;
// About this much is decoded in one go, so that taking it in does not hold up a frame either.
constexpr int WARMING_PIXELS = 1 << 20;

// Pictures that are drawn together: the parts of a puppet ("units/skeleton.head"), else the pictures of a
// folder ("ui/battle/tray"), else those of one name, such as every glyph.
std::string GroupOf(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  return name.substr(0, dot != std::string::npos ? dot : name.rfind('/'));
}

}  // namespace

TextureCache::Region TextureCache::Find(const Sprite& picture, float shrink) {
  Entry& entry = Load(picture);
  entry.lastUsed = _frame;
  if (entry.levels.empty()) return {};

  // A shrink of 3 picks level 1, where 1.5 remains; a shrink of 4 picks level 2, where 1 remains.
  // A picture with fewer levels stops at its smallest.
  std::size_t level = 0;
  for (; shrink > MOST_SHRINK && level + 1 < entry.levels.size(); shrink /= 2) ++level;
  // Halving rounds up, so the picture may end within a level's last pixel.
  const Vec2 exact = Vec2(picture->pixelSize()) / float(1 << level);
  // A picture 101 pixels wide is 51 wide at level 1, of which 50.5 / 51 is shown.
  const TextureAtlas::Slot& slot = entry.levels[level];
  return {slot.texture, {slot.uv.min, slot.uv.At(exact / glm::ceil(exact))}, entry.backdrop};
}

void TextureCache::Tidy() {
  if (_warmed.valid() && _warmed.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
    FinishWarming();
  // This comes before the eviction below, because it marks queued pictures that are already loaded
  // as used in this frame, which keeps them.
  if (!_warmed.valid()) StartWarming();
  for (auto entry = _entries.begin(); entry != _entries.end();) {
    entry = entry->second.picture.expired() ? Evict(entry) : std::next(entry);
  }
  EvictOverBudget();
}

TextureCache::Decoded TextureCache::Decode(Sprite picture) {
  Decoded decoded{std::move(picture)};
  try {
    decoded.levels.push_back(decoded.picture->Decode());
    decoded.opaque = decoded.levels.front().IsOpaque();
    while (decoded.levels.size() < MOST_LEVELS) {
      const Bitmap& last = decoded.levels.back();
      // A picture of 40 by 40 gets levels of 40 and 20 and stops there, as 20 is below the limit.
      if (std::max(last.size().x, last.size().y) < SHORTEST_HALVED_SIDE) break;
      decoded.levels.push_back(last.Halved());
    }
  } catch (...) {
    // The error travels with its picture, so that one damaged file does not cost the rest of the
    // batch. Store raises it again inside its guard.
    decoded.error = std::current_exception();
  }
  return decoded;
}

TextureCache::Entry& TextureCache::Load(const Sprite& picture) {
  if (const auto known = _entries.find(picture.get()); known != _entries.end()) return known->second;
  if (std::ranges::find(_warming, picture) == _warming.end()) return Store(Decode(picture));
  // The picture is in the batch now being decoded, so waiting for that replaces decoding it twice.
  // Store makes an entry even for a failed picture, so the lookup below finds one.
  FinishWarming();
  return _entries.at(picture.get());
}

TextureCache::Entry& TextureCache::Store(const Decoded& decoded) {
  const auto [place, is_new] = _entries.try_emplace(decoded.picture.get());
  Entry& entry = place->second;
  if (!is_new) return entry;
  entry.picture = decoded.picture;
  entry.backdrop = decoded.opaque && !TextureAtlas::SharesPage(decoded.picture->pixelSize());
  entry.lastUsed = _frame;
  Faults::Guard("picture " + decoded.picture->name(), [&] {
    // After a decoding error the entry stays without levels. Find then returns an empty region,
    // and does not decode the picture again while the entry lasts.
    if (decoded.error) std::rethrow_exception(decoded.error);
    const std::string group = GroupOf(decoded.picture->name());
    for (const Bitmap& level : decoded.levels) entry.levels.push_back(_atlas.Add(level, group));
  });
  return entry;
}

TextureCache::Entries::iterator TextureCache::Evict(Entries::iterator entry) {
  for (const TextureAtlas::Slot& slot : entry->second.levels) _atlas.Remove(slot);
  return _entries.erase(entry);
}

void TextureCache::EvictOverBudget() {
  // The atlas counts whole pages, so evicting one picture may free nothing until the others on its
  // page are gone too.
  while (bytes() > BUDGET_BYTES) {
    const auto oldest =
        std::ranges::min_element(_entries, {}, [](const auto& e) { return e.second.lastUsed; });
    // Pictures used in this frame stay, even if that leaves the total over the budget.
    if (oldest == _entries.end() || oldest->second.lastUsed == _frame) return;
    Evict(oldest);
  }
}

void TextureCache::StartWarming() {
  for (int pixels = 0; pixels < WARMING_PIXELS;) {
    Sprite picture = WarmQueue::current().Take();
    if (!picture) break;
    if (const auto known = _entries.find(picture.get()); known != _entries.end()) {
      known->second.lastUsed = _frame;
    } else if (std::ranges::find(_warming, picture) == _warming.end()) {
      pixels += picture->pixelSize().x * picture->pixelSize().y;
      _warming.push_back(std::move(picture));
    }
  }
  if (_warming.empty()) return;
  // The task works on its own copy of the list, since Load searches _warming meanwhile. It only
  // decodes; textures are filled later, in Store.
  _warmed = std::async(std::launch::async, [pictures = _warming] {
    std::vector<Decoded> all;
    for (const Sprite& picture : pictures) all.push_back(Decode(picture));
    return all;
  });
}

void TextureCache::FinishWarming() {
  // Waits if the batch is not ready. Taking the result also leaves _warmed invalid, which lets
  // Tidy start the next batch.
  for (const Decoded& decoded : _warmed.get()) Store(decoded);
  _warming.clear();
}
