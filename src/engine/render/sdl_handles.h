#pragma once

#include <memory>
#include <string_view>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

struct SdlRelease {
  void operator()(SDL_Renderer* renderer) const;
  void operator()(SDL_Texture* texture) const;
  void operator()(SDL_Window* window) const;
};

template <class T>
using SdlOwned = std::unique_ptr<T, SdlRelease>;

// Throws "cannot <action>" with SDL's reason, unless the call succeeded.
void CheckSdl(bool succeeded, std::string_view action);

// Keeps SDL's video running: on the desktop's display, or on none, which draws the same pixels.
class SdlVideo final {
 public:
  enum class Output { Display, Offscreen };

  // Throws when there is no such output.
  explicit SdlVideo(Output output);
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
};
