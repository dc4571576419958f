#pragma once

class UIManager;

// The page "DeckSelect".
void BuildDeckSelectPage(UIManager& stack);
