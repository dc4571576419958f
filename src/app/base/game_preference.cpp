/*
 * Stores progress flags as preferences, turning each enum key into its stored name.
 */
#include "app/base/game_preference.h"

#include <array>

#include "platform/preference_store.h"

namespace {

const char* NameOf(GamePreference::PrefKey key) {
  // Indexed by PrefKey: a new key needs its name at the same position, or at() throws.
  static constexpr std::array NAMES{"TutorialClear"};
  return NAMES.at(static_cast<std::size_t>(key));
}

}  // namespace

void GamePreference::SetBool(PrefKey key, bool value) { PreferenceStore::SetBool(NameOf(key), value); }

bool GamePreference::GetBool(PrefKey key) { return PreferenceStore::GetBool(NameOf(key)); }
