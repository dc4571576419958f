/*
 * Hands out pictures in the order they were added, passing over those that no longer exist.
 */
#include "engine/render/warm_queue.h"

#include "engine/core/run.h"

namespace {

constexpr std::size_t LONGEST_QUEUE = 2048;

RunLocal<WarmQueue> queue;

}  // namespace

WarmQueue& WarmQueue::current() { return *queue; }

void WarmQueue::Add(const Sprite& picture) {
  // A full queue drops its oldest picture for the new one.
  if (_waiting.size() == LONGEST_QUEUE) _waiting.pop_front();
  _waiting.push_back(picture);
}

Sprite WarmQueue::Take() {
  Sprite picture;
  // The pop also runs after a successful lock, so the returned picture leaves the queue.
  for (; !picture && !_waiting.empty(); _waiting.pop_front()) picture = _waiting.front().lock();
  return picture;
}
