#pragma once

#include <string_view>

// Where the player's options live, such as the game speed, the battle camera's zoom and auto-play: in the
// preference store, and in memory for the rest of the run when the store cannot take one. An option costs the
// player nothing that they would have to do again when it is lost, so it takes effect all the same, and its
// failure to be stored is a line for the fault sink rather than an alert. Never call it inside a trade: it
// would land with the trade, or be rolled back with it.
class OptionStore final {
 public:
  static int GetInt(std::string_view key, int fallback);
  static float GetFloat(std::string_view key, float fallback);
  static bool GetBool(std::string_view key, bool fallback);

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetBool(std::string_view key, bool value);
};
