#pragma once

#include <functional>
#include <string>

#include "engine/render/renderer.h"

union SDL_Event;

// The game on a desktop: a resizable window whose mouse, touch screen and keyboard feed `Input`. It lives
// inside a run.
class Window final {
 public:
  // Throws when there is no display.
  explicit Window(const std::string& title);

  void SetIcon(const Picture& icon);

  // Calls `step` with the elapsed seconds and draws, at the application's frame rate, until the window is
  // closed or the application quits. While the window is minimised the application is paused and sleeps.
  void Play(const std::function<void(double)>& step);

  // The two halves of a frame, for a host that keeps its own time.
  void PumpEvents();
  void Draw();
  bool closed() const { return _closed; }

 private:
  void SleepWhileMinimised();
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(int kind);
  void HandlePointer(const SDL_Event& event);
  void FollowTextInput();
  glm::ivec2 size() const;
  // From a point of the window, (0, 0) top left to (1, 1) bottom right.
  Vec2 ToScreenPoint(Vec2 normalised) const;

  SdlVideo _video{SdlVideo::Output::Display};
  SdlOwned<SDL_Window> _window;
  Renderer _renderer;
  bool _minimised = false;
  bool _closed = false;
};
