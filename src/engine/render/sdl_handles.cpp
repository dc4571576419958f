#include "engine/render/sdl_handles.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

namespace {

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// Left to itself, SDL answers a missing display by opening a window that nobody can see.
const char* DisplayDrivers() {
  if (IsSet("SDL_VIDEODRIVER")) return std::getenv("SDL_VIDEODRIVER");
  if (IsSet("WAYLAND_DISPLAY")) return "x11,wayland";
  if (IsSet("DISPLAY")) return "x11";
  throw std::runtime_error("cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

}  // namespace

void SdlRelease::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }

void SdlRelease::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

void SdlRelease::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

void CheckSdl(bool succeeded, std::string_view action) {
  if (!succeeded) throw std::runtime_error(fmt::format("cannot {}: {}", action, SDL_GetError()));
}

SdlVideo::SdlVideo(Output output) {
  const bool offscreen = output == Output::Offscreen;
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : DisplayDrivers(),
                          SDL_HINT_OVERRIDE);
  // SDL turns a termination signal into an event, which only a window would read.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  CheckSdl(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, offscreen ? "draw offscreen" : "open a display");
}

SdlVideo::~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
