#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "game.h"

class ScrollView;
class Window;

// What the driver was asked to do cannot be done.
class DriverError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The whole game, played from code as a player would play it. Every frame is 1/30 s and a transfer takes no
// game time, so the same seed and calls give the same game. Whatever cannot be done throws a `DriverError`
// that says why. Paths are those of object_paths.h; points are canvas units from the top left.
class Driver final {
 public:
  static constexpr int FRAME_RATE = 30;
  // How long a wait lasts, in seconds of frames.
  static constexpr double PATIENCE = 120;

  enum class Display { None, Window };

  struct Node {
    std::string path;
    Vec2 topLeft, size;
  };

  // Starts the game and runs the frame that loads its first scene.
  explicit Driver(Game::Options options, Display display = Display::None);
  ~Driver();

  // Ends the game as closing its window does, and gives the faults of its whole run that nobody took.
  std::vector<std::string> Close();

  void Frames(int count = 1);
  void Seconds(double seconds);
  // The waits return at once if what they wait for already holds. `what` completes "waited in vain for".
  void WaitUntil(std::string_view what, const std::function<bool()>& holds, double patience = PATIENCE);
  SceneObject& Wait(std::string_view path);
  void WaitGone(std::string_view path);
  // Until a shown text contains this one.
  void WaitText(std::string_view text);
  // Until it is the only scene, and no other is on its way.
  void WaitScene(std::string_view name);

  // Real touches, through hit testing. They fail at once when the control is covered or cannot be pressed.
  void Tap(std::string_view path) { Tap(Find(path)); }
  void Tap(SceneObject& object);
  // On the control whose label is exactly this.
  void TapText(std::string_view label);
  void Hold(double seconds, std::string_view path);
  // These wait until the control is there, uncovered and pressable.
  void TapWhenReady(std::string_view path);
  void TapTextWhenReady(std::string_view label);
  // On whatever is there, or on nothing.
  void TapAt(Vec2 point);

  // The finger rests before it lifts, so nothing coasts on.
  void Drag(Vec2 from, Vec2 to);
  // Drags the scroll view above an object until the object is in sight.
  void ScrollIntoView(std::string_view path);
  // Drags a scroll view towards its end until something holds: for lists that build rows as they come into
  // sight.
  void ScrollUntil(std::string_view view_path, const std::function<bool()>& holds);
  // Where the last touch was; before any, in the middle of the screen. Positive is away from the player.
  void Wheel(float notches);
  void Type(std::string_view text);
  void Back();
  void Pause();
  void Resume();

  bool IsActive(std::string_view path) const;
  SceneObject& Find(std::string_view path) const;
  // The first such component on or below the object.
  template <class T>
  T& Get(std::string_view path) const {
    if (const Ref<T> found = Find(path).GetInChildren<T>()) return *found;
    throw DriverError(std::string(path) + " has no such component");
  }
  bool CanTap(std::string_view path) const;
  bool Shows(std::string_view text) const;

  std::string SceneName() const;
  // The texts on show, without markup: all of them, or those on and below an object. One that is merely
  // covered counts; one that is transparent, clipped away or off the screen does not.
  std::vector<std::string> Texts(std::string_view path = {}) const;
  // The paths of the controls that a touch would press now.
  std::vector<std::string> Buttons() const;
  // The active objects on and below one, or with no path all of them.
  std::vector<Node> Tree(std::string_view path = {}) const;
  void Shot(const std::filesystem::path& file) const;

 private:
  // Where to touch something, as a screen point, or why it cannot be touched.
  struct Aim {
    std::optional<Vec2> point;
    std::string obstacle{};

    Vec2 Require() const;
  };

  static Aim AimAt(SceneObject& object);
  static Aim AimAtLabel(std::string_view label);

  void Step();
  void Touch(Vec2 screen_point, int frames_held);
  void TouchWhenReady(std::string_view what, const std::function<Aim()>& aim);
  // Moves the view by about `distance`, right and down, in one drag. False when it would go no further.
  bool Scroll(ScrollView& view, Vec2 distance);
  std::vector<Ref<SceneObject>> Subtree(std::string_view path) const;

  std::vector<std::string> _faultsAtEnd;
  std::unique_ptr<Game> _game;
  std::unique_ptr<Window> _window;
};
