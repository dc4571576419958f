/*
 * Runs the SDL window and turns its events into `Input` calls. `PumpEvents` first matches SDL's
 * text input to what `Input` wants, then drains the queue through `Handle`, which passes events on
 * to the key, window and pointer handlers. On the way `_closed` and `_minimised` are kept up to
 * date; they decide whether `Play` goes on, whether `Draw` presents and whether the loop sleeps.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include <limits>

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/window/frame_pacer.h"

namespace {

SdlOwned<SDL_Window> Open(const std::string& title) {
  // A finger is a finger and the mouse is the mouse; SDL would report each as both.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // A click that brings the window to the front arrives as a click in the game too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // We draw no text under composition, so the input method has to.
  SDL_SetHint(SDL_HINT_IME_INTERNAL_EDITING, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

  const glm::ivec2 size(SCREEN_SIZE);
  SdlOwned<SDL_Window> window(
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  CheckSdl(window != nullptr, "open a window");
  SDL_SetWindowMinimumSize(window.get(), size.x / 4, size.y / 4);
  return window;
}

void HandleKey(const SDL_KeyboardEvent& key) {
  static constexpr std::pair<SDL_Keycode, EditKey> EDIT_KEYS[] = {
      {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete}, {SDLK_LEFT, EditKey::Left},
      {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},     {SDLK_END, EditKey::End},
      {SDLK_RETURN, EditKey::Enter},        {SDLK_KP_ENTER, EditKey::Enter}};

  const SDL_Keycode code = key.keysym.sym;
  // A held key sends repeats: going back must happen once per press, while the edit keys below do
  // repeat, so holding Backspace queues it again and again.
  if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && key.repeat == 0) Input::QueueBack();
  for (const auto& [edit_code, edit_key] : EDIT_KEYS) {
    if (code == edit_code) Input::QueueEditKey(edit_key);
  }
}

// Never negative, so never the mouse.
int FingerOf(const SDL_TouchFingerEvent& touch) { return touch.fingerId & std::numeric_limits<int>::max(); }

}  // namespace

// `_video` is declared before both, so it is built before the window and destroyed after it, and
// the renderer goes before the window it was given.
Window::Window(const std::string& title) : _window(Open(title)), _renderer(*_window) {}

void Window::SetIcon(const Picture& icon) {
  Bitmap bitmap = icon.Decode().Unpremultiplied();
  const glm::ivec2 size = bitmap.size();
  // The surface borrows the bitmap's pixels, so `bitmap` is declared first and outlives it. SDL
  // copies the surface for the icon, so both may go at the end.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(&bitmap.at(0, 0), size.x, size.y, 32, size.x * sizeof(Pixel),
                                         SDL_PIXELFORMAT_BGRA32),
      SDL_FreeSurface);
  CheckSdl(surface != nullptr, "make the window's icon");
  SDL_SetWindowIcon(_window.get(), surface.get());
}

void Window::Play(const std::function<void(double)>& step) {
  FramePacer pacer;
  for (PumpEvents(); !_closed && !Application::quitting(); PumpEvents()) {
    step(pacer.TakeElapsed());
    // After the step, so that whoever hears of the return finds the time away already on the clock.
    Application::set_paused(_minimised);
    Draw();
    pacer.SleepUntilDue(Application::targetFrameRate());
    // After waking, the next step gets the whole time away as its elapsed time, and only after
    // that step is the pause lifted.
    if (Application::paused()) SleepWhileMinimised();
  }
}

void Window::PumpEvents() {
  FollowTextInput();
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
}

void Window::Draw() {
  if (!_minimised) _renderer.Present();
}

void Window::SleepWhileMinimised() {
  // Blocks in `SDL_WaitEvent` instead of polling, and also leaves on a close request, so that a
  // minimised window can be closed.
  for (SDL_Event event; _minimised && !_closed && SDL_WaitEvent(&event) != 0;) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    // SDL also sends this when the last window is closed, so the window's own close event needs no
    // case.
    case SDL_QUIT:
      _closed = true;
      return;
    case SDL_WINDOWEVENT:
      return HandleWindowEvent(event.window.event);
    case SDL_KEYDOWN:
      return HandleKey(event.key);
    case SDL_TEXTINPUT:
      return Input::QueueText(event.text.text);
    case SDL_MOUSEWHEEL:
      return Input::QueueWheel(event.wheel.preciseY);
    default:
      return HandlePointer(event);
  }
}

void Window::HandleWindowEvent(int kind) {
  switch (kind) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      _minimised = true;
      return Input::QueuePointerCancel();
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The release may happen where this window does not hear of it, so pointers are cancelled,
      // though the game is not paused.
      return Input::QueuePointerCancel();
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      _minimised = false;
      return _renderer.Invalidate();
    case SDL_WINDOWEVENT_EXPOSED:
      return _renderer.Invalidate();
  }
}

void Window::HandlePointer(const SDL_Event& event) {
  // Half a unit is added to aim at the middle of the spot under the mouse. SDL gives the mouse in
  // window units but fingers as fractions already.
  const auto mouse = [&](const auto& at) { return ToScreenPoint((Vec2(at.x, at.y) + 0.5f) / Vec2(size())); };
  const auto finger = [&] { return ToScreenPoint({event.tfinger.x, event.tfinger.y}); };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) Input::QueuePointerDown(Input::MOUSE, mouse(event.button));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) Input::QueuePointerUp(Input::MOUSE, mouse(event.button));
      return;
    case SDL_MOUSEMOTION:
      return Input::QueuePointerMove(Input::MOUSE, mouse(event.motion));
    case SDL_FINGERDOWN:
      return Input::QueuePointerDown(FingerOf(event.tfinger), finger());
    case SDL_FINGERMOTION:
      return Input::QueuePointerMove(FingerOf(event.tfinger), finger());
    case SDL_FINGERUP:
      return Input::QueuePointerUp(FingerOf(event.tfinger), finger());
  }
}

void Window::FollowTextInput() {
  if (Input::wantsText() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (!Input::wantsText()) return SDL_StopTextInput();
  // The input method opens its list where the player pressed the field.
  const glm::ivec2 point = Letterbox(size()).ToPixel(Input::pointerPosition());
  // SDL takes this rectangle in window units, hence the letterbox of `size()` above and not of the
  // renderer's pixels.
  const SDL_Rect field{point.x, point.y, 1, 24};
  SDL_StartTextInput();
  SDL_SetTextInputRect(&field);
}

glm::ivec2 Window::size() const {
  glm::ivec2 size(0);
  SDL_GetWindowSize(_window.get(), &size.x, &size.y);
  return size;
}

Vec2 Window::ToScreenPoint(Vec2 normalised) const {
  // A high-density display has more pixels than window units. With 800 units over 1600 pixels, a
  // mouse at 399 is 399.5 / 800, and times 1600 that is pixel 799.
  const glm::ivec2 pixels = _renderer.pixelSize();
  return Letterbox(pixels).ToScreenPoint(normalised * Vec2(pixels));
}
