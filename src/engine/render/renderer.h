#pragma once

#include <memory>
#include <optional>

#include "engine/core/lifetime.h"
#include "engine/render/draw_list.h"
#include "engine/render/letterbox.h"
#include "engine/render/sdl_handles.h"
#include "engine/render/texture_cache.h"
#include "engine/render/window_surface.h"

struct SDL_Rect;

// Puts the scenes' drawables on a window through OpenGL, letterboxed at the window's real pixel size. It
// lives inside a run, and the window must outlive it.
class Renderer final : public Tracked {
 public:
  // The renderer of the run's window. A run without one gets an offscreen renderer on first use.
  static Renderer& current();

  explicit Renderer(SDL_Window& window);
  ~Renderer();

  // Shows the scenes as they are now. False when that is what the window shows already, and nothing was
  // drawn.
  bool Present();
  // The window has lost what it showed.
  void Invalidate() { _shownSize = {}; }
  // The scenes as they would look in a window of this size.
  Bitmap Capture(glm::ivec2 size);
  // What the window shows, as the frames so far have drawn it; none where the window kept nothing of a frame
  // drawn straight onto it.
  std::optional<Bitmap> Shown();
  // Draws from now on as on a window that keeps nothing of a frame once it is shown, as most do.
  void TreatWindowAsSwapped();

  glm::ivec2 pixelSize() const;
  std::size_t textureBytes() const { return _textures.bytes(); }

 private:
  struct Batches;

  SdlOwned<SDL_Texture> MakeTarget(glm::ivec2 size);
  // Draws `list` where it lies inside `area`, in screen units, and leaves the rest of the target as it was.
  // The window pixels of the screen that it drew.
  SDL_Rect Render(const DrawList& list, const Letterbox& letterbox, const Rect& area);

  SdlOwned<SDL_Renderer> _renderer;
  TextureCache _textures;
  std::unique_ptr<Batches> _batches;
  // Stands in where a shape has no picture, so that plain colour does not break a batch.
  Sprite _white;
  DrawList _next, _shown;
  WindowSurface _surface;
  // What a window that keeps nothing shows, kept so that a frame in which little moves redraws only that.
  // None while much moves: then a frame is drawn straight onto the window, as copying the whole would cost
  // more than it saves.
  SdlOwned<SDL_Texture> _frame;
  glm::ivec2 _shownSize{0};
};
