#pragma once

struct SDL_Rect;
struct SDL_Renderer;

// The surface that a window's frames are drawn on, and what it keeps of them. Where it keeps the last frame
// drawn, a frame in which little moves need only draw that much again and show that part.
class WindowSurface final {
 public:
  // Looks at the surface of the renderer's window, whose context must be current.
  explicit WindowSurface(SDL_Renderer& renderer);

  // Whether the surface can keep what was drawn on it from one frame to the next.
  bool keeps() const { return _way != Way::Swapped; }
  // Whether it holds the last frame shown, so that drawing only what changed makes the next.
  bool holdsLastFrame() const { return _holds; }
  // Draws on the window from now on as if it kept nothing.
  void StopKeeping();

  // Shows everything drawn. A swapping surface has nothing left of it afterwards.
  void ShowWhole();
  // Shows the part drawn, in window pixels from the top left, and keeps the rest as it was shown. A surface
  // that keeps nothing shows the whole.
  void ShowPart(const SDL_Rect& part);

 private:
  enum class Way {
    // Each frame goes to a buffer that the swap takes away: nothing is kept.
    Swapped,
    // A surface drawn on as it is shown, with nothing to swap: an offscreen one.
    Single,
    // A back buffer whose parts the window system can copy to the front without a swap.
    CopiedParts,
  };
  // What copying parts needs of the window system, found through SDL so that nothing links to it.
  struct PartCopier {
    using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    void* display = nullptr;
    unsigned long drawable = 0;
    Copy copy = nullptr;
  };

  static PartCopier FindPartCopier();

  SDL_Renderer& _renderer;
  PartCopier _copier;
  Way _way;
  bool _holds = false;
};
