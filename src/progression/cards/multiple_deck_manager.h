#pragma once

#include "app/base/singleton_component.h"

// Which of the player's decks is the one in use. The choice is a preference, and so outlasts the run.
class MultipleDeckManager final : public SingletonComponent<MultipleDeckManager> {
 public:
  static constexpr const char* DECK_INDEX_KEY = "DECK_INDEX";

  int maxIndex = 4;

  // From 0, where deck ids run from 1.
  int index() const { return _index; }
  int GetDeckId() const { return _index + 1; }
  // Clamped to the decks that exist.
  void SetIndex(int index);
  // Steps on to the next deck, from the last one round to the first. Returns the new index.
  int Increment();

  void Created() override;

 private:
  int _index = 0;
};
