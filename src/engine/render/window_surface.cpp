#include "engine/render/window_surface.h"

#include <SDL.h>

#include <string_view>

namespace {

// The window system's own numbers for what is asked of it.
constexpr int GLX_SCREEN = 0x800C;

bool VideoIs(std::string_view name) {
  const char* video = SDL_GetCurrentVideoDriver();
  return video != nullptr && name == video;
}

template <class Function>
Function Find(const char* name) {
  return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

bool HasWord(std::string_view words, std::string_view word) {
  for (std::size_t at = words.find(word); at != std::string_view::npos; at = words.find(word, at + 1)) {
    const std::size_t end = at + word.size();
    if ((at == 0 || words[at - 1] == ' ') && (end == words.size() || words[end] == ' ')) return true;
  }
  return false;
}

// Offscreen, each frame is drawn, not swapped; its driver never shows it, so it must be told to finish.
// Otherwise frame after frame of commands, and the vertices and pictures that they read, would pile up until
// someone asked for the pixels.
void FinishOffscreen() {
  // Asked each time: the library, and so the function's address, may change from one run to the next.
  using Finish = void (*)();
  if (const auto finish = Find<Finish>("glFinish")) finish();
}

}  // namespace

WindowSurface::PartCopier WindowSurface::FindPartCopier() {
  // Only a window of X's own OpenGL can be asked; on any other, these names may lead nowhere that works.
  if (!VideoIs("x11")) return {};
  using Current = void* (*)();
  using CurrentDrawable = unsigned long (*)();
  using QueryContext = int (*)(void* display, void* context, int attribute, int* value);
  using Extensions = const char* (*)(void* display, int screen);
  const auto current_display = Find<Current>("glXGetCurrentDisplay");
  const auto current_context = Find<Current>("glXGetCurrentContext");
  const auto current_drawable = Find<CurrentDrawable>("glXGetCurrentDrawable");
  const auto query_context = Find<QueryContext>("glXQueryContext");
  const auto extensions = Find<Extensions>("glXQueryExtensionsString");
  if (!current_display || !current_context || !current_drawable || !query_context || !extensions) return {};
  // None when the window draws through another interface.
  void* const context = current_context();
  void* const display = current_display();
  if (context == nullptr || display == nullptr) return {};
  int screen = 0;
  if (query_context(display, context, GLX_SCREEN, &screen) != 0) return {};
  const char* names = extensions(display, screen);
  if (names == nullptr || !HasWord(names, "GLX_MESA_copy_sub_buffer")) return {};
  return {display, current_drawable(), Find<PartCopier::Copy>("glXCopySubBufferMESA")};
}

WindowSurface::WindowSurface(SDL_Renderer& renderer)
    : _renderer(renderer), _copier(FindPartCopier()), _way(Way::Swapped) {
  if (VideoIs("offscreen")) {
    _way = Way::Single;
  } else if (_copier.copy != nullptr && _copier.drawable != 0) {
    _way = Way::CopiedParts;
  }
}

void WindowSurface::StopKeeping() {
  _way = Way::Swapped;
  _holds = false;
}

void WindowSurface::ShowWhole() {
  SDL_RenderPresent(&_renderer);
  if (_way == Way::Single) FinishOffscreen();
  _holds = _way == Way::Single;
}

void WindowSurface::ShowPart(const SDL_Rect& part) {
  switch (_way) {
    case Way::Swapped:
      return ShowWhole();
    case Way::Single:
      SDL_RenderPresent(&_renderer);
      FinishOffscreen();
      break;
    case Way::CopiedParts: {
      SDL_RenderFlush(&_renderer);
      int height = 0;
      SDL_GetRendererOutputSize(&_renderer, nullptr, &height);
      // Counted from the bottom, as OpenGL counts.
      _copier.copy(_copier.display, _copier.drawable, part.x, height - part.y - part.h, part.w, part.h);
      break;
    }
  }
  _holds = true;
}
