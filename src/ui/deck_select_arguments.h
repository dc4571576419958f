#pragma once

#include <memory>

class ITblQuest;

// What the page "DeckSelect" is opened with: a quest to start, or nothing but the decks.
struct DeckSelectArguments {
  std::shared_ptr<ITblQuest> t_quest;
  bool showStartBattleButton = false;
};
