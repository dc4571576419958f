#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

// Small components that each try one mechanism. Those with buttons draw them at the screen's top left.

// Draws ten thousand cards from one gacha, to be looked at in a debugger or a profiler.
class TestDatabase final : public Component {
 public:
  // How often each unit came up, by the name of its template. A draw that gives nothing ends the count, and
  // says so in the log.
  static std::map<std::string, int> CountDraws();

  void Frame() override;
};

// Counts up to a second in a stream, which its second button ends early.
class TestReactiveTimer final : public Component {
 public:
  float counter() const { return _counter; }

  void Frame() override;

 private:
  Routine Count();

  float _counter = 0;
  RoutineHandle _subscription;
};

// Plays either placement of the device's advert service.
class TestVidoAds final : public Component {
 public:
  // The game's id with the service.
  std::string ID;

  void Created() override;
  void Frame() override;
};

// Fetches the remote configuration, and asserts in the log that the test value has arrived. It replaces the
// game's defaults.
class RemoteConfigTest final {
 public:
  static Routine Run();
};

// Something to bind an `ExtButton` to, and to set breakpoints in.
class TestLongPress final : public Component {
 public:
  void OnClick() {}
  void OnLongPress() {}
};

// Blank components, for whatever is to be tried next.
class TestRandomRange final : public Component {};
class DebugUnitLifeUIComponent final : public Component {};
class TimeDebugComponent final : public Component {};
