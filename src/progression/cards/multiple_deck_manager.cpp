/*
 * Holds the chosen deck index within 0 and maxIndex, both on loading and on setting, and stores
 * every newly set index at once.
 */
#include "progression/cards/multiple_deck_manager.h"

#include <algorithm>

#include "platform/preference_store.h"

void MultipleDeckManager::Created() {
  _index = std::clamp(PreferenceStore::GetInt(DECK_INDEX_KEY, 0), 0, maxIndex);
}

void MultipleDeckManager::SetIndex(int index) {
  _index = std::clamp(index, 0, maxIndex);
  PreferenceStore::SetInt(DECK_INDEX_KEY, _index);
}

int MultipleDeckManager::Increment() {
  SetIndex(_index < maxIndex ? _index + 1 : 0);
  return _index;
}
